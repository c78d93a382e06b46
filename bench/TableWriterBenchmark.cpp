// The table writer alone: rows of pixel words through the encoder and the writer into a real
// file, for pictures beyond a classic table, so that its time can be told apart from the
// readers' and the quantiser's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "emit/TableWriter.h"
#include "format/DataSink.h"
#include "format/RunLengthEncoder.h"
#include "format/TableLayout.h"
#include "io/TextFile.h"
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
  const std::string output = "/tmp/quillark-bench-" + std::to_string(getpid()) + ".c";
  size_t words = 0;
  for (auto _ : state) {
    TextFile file;
    file.Assign(output);
    file.Rewrite();
    const TableLayout layout(width, height, compressed, /*swapBytes=*/false,
                             /*askExtended=*/false);
    TableWriter writer(file, "", "bench", layout);
    std::optional<RunLengthEncoder> encoder;
    if (compressed) encoder.emplace(writer);
    DataSink& body = encoder ? static_cast<DataSink&>(*encoder) : writer;
    for (int y = 0; y < height; ++y)
      body.Take(rows.data() + static_cast<size_t>(y % kDistinctRows) * width,
                static_cast<size_t>(width));
    if (encoder) encoder->Finish();
    writer.Close(nullptr);
    file.Close();
    words = writer.Units();
  }
  unlink(output.c_str());
  state.SetItemsProcessed(state.iterations() * width * height);
  state.counters["table_words"] = static_cast<double>(words);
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
