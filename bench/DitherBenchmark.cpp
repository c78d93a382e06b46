// A 255 x 255 conversion, compressed, to a real file, with each dithering against none; and
// the quantiser alone, where dithering does its work.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "convert/Convert.h"
#include "format/Rgb565Quantiser.h"
#include "formats/Formats.h"
#include "open/OpenPicture.h"
#include "tests/support/FakeSource.h"
#include "tests/support/NoiseRaster.h"

namespace quillark::bench {
namespace {

constexpr int kSide = 255;

// A photograph, where dithering breaks up runs, and noise, which has none to break; decoded
// once, so that only the conversion is timed.
Raster Picture(bool photo) {
  if (!photo) return testing::NoiseRaster(kSide, kSide);
  const std::string path = QUILLARK_TEST_DATA "/jpeg/c420_photo_255x255_q75.jpg";
  return OpenForConversion(path, PictureSize(path))->Visible();
}

void Convert(benchmark::State& state, bool photo, Dither dither) {
  testing::FakeSource picture(Picture(photo));
  Request request;
  request.picturePath = "bench.bmp";
  request.outputPath = "/tmp/quillark-dither-bench-" + std::to_string(getpid()) + ".c";
  request.arrayName = "bench";
  request.format = &DefaultFormat(0);
  request.choices.dither = dither;
  size_t words = 0;
  for (auto _ : state)
    words = quillark::Convert(request, picture).units;
  unlink(request.outputPath.c_str());
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
  state.counters["table_words"] = static_cast<double>(words);
}

void Quantised(benchmark::State& state, Dither dither) {
  const Raster picture = Picture(true);
  std::vector<uint32_t> words(kSide);
  for (auto _ : state) {
    Rgb565Quantiser quantiser(dither, kSide);
    for (int y = 0; y < kSide; ++y) {
      quantiser.Quantise(y, picture.colours.data() + static_cast<size_t>(y) * kSide, nullptr,
                         words.data());
      benchmark::DoNotOptimize(words.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

BENCHMARK_CAPTURE(Convert, PhotoNone, true, Dither::None);
BENCHMARK_CAPTURE(Convert, PhotoOrdered, true, Dither::Ordered);
BENCHMARK_CAPTURE(Convert, PhotoDiffusion, true, Dither::Diffusion);
BENCHMARK_CAPTURE(Convert, NoiseNone, false, Dither::None);
BENCHMARK_CAPTURE(Convert, NoiseOrdered, false, Dither::Ordered);
BENCHMARK_CAPTURE(Convert, NoiseDiffusion, false, Dither::Diffusion);
BENCHMARK_CAPTURE(Quantised, None, Dither::None);
BENCHMARK_CAPTURE(Quantised, Ordered, Dither::Ordered);
BENCHMARK_CAPTURE(Quantised, Diffusion, Dither::Diffusion);

}  // namespace
}  // namespace quillark::bench

BENCHMARK_MAIN();
