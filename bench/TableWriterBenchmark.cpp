// The table writer alone: rows of pixel words through the encoder and the writer into a real
// file, for pictures beyond a classic table, so that its time can be told apart from the
// readers' and the walk's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "io/TextFile.h"
#include "format/BodyWriter.h"
#include "format/TableLayout.h"
#include "emit/TableWriter.h"
#include "tests/support/Xorshift.h"

namespace quillark::bench {
namespace {

// Rows of a photograph's kind as far as the encoder goes: short runs among single pixels.
constexpr int kDistinctRows = 16;

std::vector<PixelWord> MadeRows(int width) {
  testing::Xorshift random;
  std::vector<PixelWord> rows(static_cast<size_t>(width) * kDistinctRows);
  for (size_t i = 0; i < rows.size(); ++i)
    rows[i] = i > 0 && random.Below(3) == 0 ? rows[i - 1] : static_cast<PixelWord>(random.Next());
  return rows;
}

void WriteTable(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const bool compressed = state.range(2) != 0;
  const std::vector<PixelWord> rows = MadeRows(width);
  std::vector<PixelWord> row(static_cast<size_t>(width));
  const std::string output = "/tmp/quillark-bench-" + std::to_string(getpid()) + ".c";
  uint32_t words = 0;
  for (auto _ : state) {
    TextFile file;
    file.Assign(output);
    TableWriter writer(file);
    const TableLayout layout(width, height, compressed, /*swapBytes=*/false,
                             /*askExtended=*/false);
    writer.OpenTable("", "bench", layout);
    BodyWriter body(writer, compressed, /*swapBytes=*/false);
    for (int y = 0; y < height; ++y) {
      const PixelWord* from = rows.data() + static_cast<size_t>(y % kDistinctRows) * width;
      row.assign(from, from + width);
      body.TakeRow(row.data(), width);
    }
    words = static_cast<uint32_t>(layout.HeaderWords()) + body.Finish();
    writer.CloseTable();
    file.Close();
  }
  unlink(output.c_str());
  state.SetItemsProcessed(state.iterations() * width * height);
  state.counters["table_words"] = words;
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_kib"] = static_cast<double>(usage.ru_maxrss);
}

BENCHMARK(WriteTable)
    ->ArgNames({"width", "height", "compressed"})
    ->Args({800, 480, 0})
    ->Args({800, 480, 1})
    ->Args({4096, 4096, 0})
    ->Args({4096, 4096, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillark::bench

BENCHMARK_MAIN();
