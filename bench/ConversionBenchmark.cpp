// Walk, encode and write of the largest picture a table holds, to a real file.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>

#include "bench/NoisePicture.h"
#include "table/ConvertPicture.h"

namespace quillark::bench {
namespace {

constexpr int kSide = 255;

void Convert(benchmark::State& state, Pattern pattern, bool compressed) {
  TCanvas canvas;
  PatternPicture picture(pattern, kSide, kSide);
  canvas.Draw(0, 0, picture);
  const std::string output = "/tmp/quillark-bench-" + std::to_string(getpid()) + ".c";
  TextFile file;
  uint32_t words = 0;
  for (auto _ : state) {
    words = ConvertPicture(canvas, file, {"bench.bmp", output, "bench", compressed, kSide, kSide});
  }
  unlink(output.c_str());
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
  state.counters["table_words"] = words;
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_kib"] = static_cast<double>(usage.ru_maxrss);
}

BENCHMARK_CAPTURE(Convert, FlatCompressed, Pattern::Flat, true);
BENCHMARK_CAPTURE(Convert, NoiseCompressed, Pattern::Noise, true);
BENCHMARK_CAPTURE(Convert, TwoPixelRunsCompressed, Pattern::TwoPixelRuns, true);
BENCHMARK_CAPTURE(Convert, NoiseUncompressed, Pattern::Noise, false);

}  // namespace
}  // namespace quillark::bench

BENCHMARK_MAIN();
