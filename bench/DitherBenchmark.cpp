// A 255 x 255 conversion, compressed, to a real file, with each dithering against none; and
// the walk alone, where dithering does its work.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "open/OpenPicture.h"
#include "picture/Canvas.h"
#include "table/ConvertPicture.h"
#include "table/SamplePreview.h"
#include "tests/support/FakePicture.h"

namespace quillark::bench {
namespace {

constexpr int kSide = 255;

// A photograph, where dithering breaks up runs, and noise, which has none to break.
std::unique_ptr<TCanvas> Surface(bool photo) {
  if (photo) return OpenPicture(QUILLARK_TEST_DATA "/jpeg/c420_photo_255x255_q75.jpg").surface;
  auto canvas = std::make_unique<TCanvas>();
  testing::FakePicture noise(testing::NoiseRaster(kSide, kSide));
  canvas->Draw(0, 0, noise);
  return canvas;
}

void Convert(benchmark::State& state, bool photo, Dither dither) {
  const std::unique_ptr<TCanvas> canvas = Surface(photo);
  const std::string output = "/tmp/quillark-dither-bench-" + std::to_string(getpid()) + ".c";
  ConversionRequest request{"bench.bmp", output, "bench", true, kSide, kSide};
  request.dither = dither;
  TextFile file;
  uint32_t words = 0;
  for (auto _ : state)
    words = ConvertPicture(*canvas, file, request);
  unlink(output.c_str());
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
  state.counters["table_words"] = words;
}

void Walk(benchmark::State& state, Dither dither) {
  const std::unique_ptr<TCanvas> canvas = Surface(true);
  struct Discarded final : PixelRows {
    void TakeRow(PixelWord* words, int) override { benchmark::DoNotOptimize(words); }
  } discarded;
  for (auto _ : state)
    SamplePreview(*canvas, kSide, kSide, dither, discarded);
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

BENCHMARK_CAPTURE(Convert, PhotoNone, true, Dither::None);
BENCHMARK_CAPTURE(Convert, PhotoOrdered, true, Dither::Ordered);
BENCHMARK_CAPTURE(Convert, PhotoDiffusion, true, Dither::Diffusion);
BENCHMARK_CAPTURE(Convert, NoiseNone, false, Dither::None);
BENCHMARK_CAPTURE(Convert, NoiseOrdered, false, Dither::Ordered);
BENCHMARK_CAPTURE(Convert, NoiseDiffusion, false, Dither::Diffusion);
BENCHMARK_CAPTURE(Walk, None, Dither::None);
BENCHMARK_CAPTURE(Walk, Ordered, Dither::Ordered);
BENCHMARK_CAPTURE(Walk, Diffusion, Dither::Diffusion);

}  // namespace
}  // namespace quillark::bench

BENCHMARK_MAIN();
