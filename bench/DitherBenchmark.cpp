// A 255 x 255 conversion, compressed, to a real file, with each dithering against none; and
// the walk alone, where dithering does its work.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "open/OpenPicture.h"
#include "convert/ConvertPicture.h"
#include "format/TableWalk.h"
#include "tests/support/FakePicture.h"

namespace quillark::bench {
namespace {

constexpr int kSide = 255;

// A photograph, where dithering breaks up runs, and noise, which has none to break; decoded
// once, so that only the conversion is timed.
testing::FakePicture Picture(bool photo) {
  if (!photo) return testing::FakePicture(testing::NoiseRaster(kSide, kSide));
  const std::string path = QUILLARK_TEST_DATA "/jpeg/c420_photo_255x255_q75.jpg";
  return testing::FakePicture(OpenForConversion(path, PictureSize(path))->Visible());
}

void Convert(benchmark::State& state, bool photo, Dither dither) {
  testing::FakePicture picture = Picture(photo);
  const std::string output = "/tmp/quillark-dither-bench-" + std::to_string(getpid()) + ".c";
  ConversionRequest request{"bench.bmp", output, "bench", true, kSide, kSide};
  request.dither = dither;
  TextFile file;
  uint32_t words = 0;
  for (auto _ : state)
    words = ConvertPicture(picture, file, request);
  unlink(output.c_str());
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
  state.counters["table_words"] = words;
}

void Walk(benchmark::State& state, Dither dither) {
  testing::FakePicture picture = Picture(true);
  struct Discarded final : PixelRows {
    void TakeRow(PixelWord* words, int) override { benchmark::DoNotOptimize(words); }
  } discarded;
  for (auto _ : state) {
    TableWalk walk(kSide, kSide, kSide, dither, discarded);
    picture.ReadRows(walk);
  }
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
