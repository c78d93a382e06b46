// Quantise, encode and write of the largest picture a classic table holds, to a real file.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "convert/Convert.h"
#include "formats/Formats.h"
#include "tests/support/FakeSource.h"
#include "tests/support/NoiseRaster.h"

namespace quillark::bench {
namespace {

constexpr int kSide = 255;

enum class Pattern { Flat, Noise, TwoPixelRuns };

// The largest picture a classic table holds, in the given pattern.
Raster PatternRaster(Pattern pattern) {
  if (pattern == Pattern::Noise) return testing::NoiseRaster(kSide, kSide);
  Raster raster{kSide, kSide, std::vector(kSide * kSide, RGB(40, 120, 200))};
  if (pattern == Pattern::TwoPixelRuns) {
    // Each pair of equal pixels is counted through the whole raster, not per row: 0 and 1 are
    // blue, 2 and 3 red. As a row has 255 pixels, pixel 254 ends the first row and its partner,
    // 255, starts the second, both red.
    for (size_t i = 0; i < raster.colours.size(); ++i)
      raster.colours[i] = (i / 2) % 2 ? RGB(255, 0, 0) : RGB(0, 0, 255);
  }
  return raster;
}

void Convert(benchmark::State& state, Pattern pattern, bool compressed) {
  testing::FakeSource picture(PatternRaster(pattern));
  Request request;
  request.picturePath = "bench.bmp";
  // The process id keeps benchmark processes running at once from writing the same file.
  request.outputPath = "/tmp/quillark-bench-" + std::to_string(getpid()) + ".c";
  request.arrayName = "bench";
  request.format = &DefaultFormat(0);
  request.choices.compressed = compressed;
  size_t words = 0;
  // The raster and request are built before this loop, so their cost is not timed. The call needs
  // its namespace, as the function here hides the one it measures.
  for (auto _ : state)
    words = quillark::Convert(request, picture).units;
  unlink(request.outputPath.c_str());
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
  state.counters["table_words"] = static_cast<double>(words);
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  // The peak covers the whole process and never falls, so a later benchmark reports at least what
  // earlier ones reached; run one alone for its own figure.
  state.counters["peak_rss_kib"] = static_cast<double>(usage.ru_maxrss);
}

BENCHMARK_CAPTURE(Convert, FlatCompressed, Pattern::Flat, true);
BENCHMARK_CAPTURE(Convert, NoiseCompressed, Pattern::Noise, true);
BENCHMARK_CAPTURE(Convert, TwoPixelRunsCompressed, Pattern::TwoPixelRuns, true);
BENCHMARK_CAPTURE(Convert, NoiseUncompressed, Pattern::Noise, false);

}  // namespace
}  // namespace quillark::bench

BENCHMARK_MAIN();
