// Decoding the part of a JPEG that the canvas shows, from a file the system has cached, per
// kind of picture; and every row of an 800 x 480 picture handed over as a conversion takes
// them.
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

class Discard final : public RowSink {
 public:
  void TakeRow(int, const uint32_t* colours, const uint8_t*) override {
    benchmark::DoNotOptimize(colours);
  }
};

void DecodeRows(benchmark::State& state, const char* file) {
  TFileStream stream(std::string(QUILLARK_TEST_DATA "/jpeg-cases/") + file);
  Discard rows;
  int64_t pixels = 0;
  for (auto _ : state) {
    jpeg::DecodeRows(stream, 65535, 65535, rows);
  }
  const jpeg::PictureSize size = jpeg::ReadPictureSize(stream);
  pixels = int64_t{size.width} * size.height;
  state.SetItemsProcessed(state.iterations() * pixels);
}

BENCHMARK_CAPTURE(DecodeRows, Baseline420_800x480, "c420_texture_800x480_q75.jpg");

}  // namespace
}  // namespace quillark::bench

BENCHMARK_MAIN();
