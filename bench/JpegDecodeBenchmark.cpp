// Decoding the part of a JPEG that the canvas shows, from a file the system has cached, per
// kind of picture.
#include <benchmark/benchmark.h>

#include <string>

#include "io/FileStream.h"
#include "jpeg/PictureDecoder.h"
#include "picture/Canvas.h"

namespace quillark::bench {
namespace {

void Decode(benchmark::State& state, const char* file) {
  TFileStream stream(std::string(QUILLARK_TEST_DATA "/jpeg/") + file);
  for (auto _ : state) {
    benchmark::DoNotOptimize(jpeg::DecodeVisiblePart(stream, TCanvas::kWidth, TCanvas::kHeight));
  }
  state.SetItemsProcessed(state.iterations() * 255 * 255);
}

BENCHMARK_CAPTURE(Decode, Baseline420, "c420_photo_255x255_q75.jpg");
BENCHMARK_CAPTURE(Decode, Baseline444, "c444_photo_255x255_q75.jpg");
BENCHMARK_CAPTURE(Decode, Progressive420, "prog_c420_photo_255x255.jpg");
BENCHMARK_CAPTURE(Decode, ProgressiveSmoothed420, "prog_partial_c420_photo_255x255.jpg");
BENCHMARK_CAPTURE(Decode, Grey, "grey_photo_255x255_q75.jpg");

}  // namespace
}  // namespace quillark::bench

BENCHMARK_MAIN();
