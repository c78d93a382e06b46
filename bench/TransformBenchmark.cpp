// The transform stages alone on a 4096 x 4096 picture whose rows cost nothing to read
// (RepeatedRows.h): the resize to 320 x 240 by each filter, and the other stages.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/RepeatedRows.h"
#include "transform/Crop.h"
#include "transform/Fit.h"
#include "transform/Reorient.h"
#include "transform/Trim.h"

namespace quillark::bench {
namespace {

constexpr Extent kPicture{4096, 4096};
constexpr Extent kPanel{320, 240};

void Run(benchmark::State& state, RowSource& stage) {
  DiscardedRows rows;
  for (auto _ : state) {
    stage.ReadRows(rows);
  }
  benchmark::DoNotOptimize(rows.Checksum());
  state.SetItemsProcessed(state.iterations() * kPicture.width * kPicture.height);
}

void ReadOnly(benchmark::State& state) {
  RepeatedRows picture(kPicture, false);
  Run(state, picture);
}

void ResizeTo320x240(benchmark::State& state, Filter filter, bool withAlpha) {
  auto stage = Resized(std::make_unique<RepeatedRows>(kPicture, withAlpha), kPanel,
                       {0, 0, kPanel.width, kPanel.height}, filter);
  Run(state, *stage);
}

void CropTo320x240(benchmark::State& state) {
  Crop stage(std::make_unique<RepeatedRows>(kPicture, false), {0, 0, 320, 240});
  Run(state, stage);
}

// The border search's pass over a picture of one colour, all border, every pixel looked at.
void FindTrimmedArea(benchmark::State& state) {
  RepeatedRows picture(kPicture, false, true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TrimmedArea(picture));
  }
  state.SetItemsProcessed(state.iterations() * kPicture.width * kPicture.height);
}

void Reoriented(benchmark::State& state, Rotation rotation, Flip flip) {
  Reorient stage(std::make_unique<RepeatedRows>(kPicture, true), OrientationOf(rotation, flip));
  Run(state, stage);
}

BENCHMARK(ReadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResizeTo320x240, Lanczos, Filter::Lanczos, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResizeTo320x240, LanczosAlpha, Filter::Lanczos, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResizeTo320x240, Box, Filter::Box, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResizeTo320x240, Bilinear, Filter::Bilinear, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResizeTo320x240, Nearest, Filter::Nearest, false)->Unit(benchmark::kMillisecond);
BENCHMARK(CropTo320x240)->Unit(benchmark::kMillisecond);
BENCHMARK(FindTrimmedArea)->Unit(benchmark::kMillisecond);
// The first pass holds the picture, the later ones are served from it.
BENCHMARK_CAPTURE(Reoriented, Rotate90, Rotation::Clockwise90, Flip::None)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Reoriented, FlipHorizontal, Rotation::None, Flip::Horizontal)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillark::bench

BENCHMARK_MAIN();
