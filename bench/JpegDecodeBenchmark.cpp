// Decoding the part of a JPEG that the canvas shows, from a file the system has cached, per
// kind of picture; and every row of an 800 x 480 picture handed over as a conversion takes
// them, beside libjpeg-turbo's own decoding of it with its floating-point inverse DCT (what
// djpeg -dct float does before it writes the pixels).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// After the declarations of size_t and FILE that it uses.
#include <jpeglib.h>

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

// From memory, with libjpeg's standard error handler: the file is one the corpus knows good.
void LibjpegTurboFloat(benchmark::State& state, const char* file) {
  std::ifstream in(std::string(QUILLARK_TEST_DATA "/jpeg-cases/") + file, std::ios::binary);
  const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), {}};
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  int64_t pixels = 0;
  for (auto _ : state) {
    jpeg_mem_src(&info, data.data(), data.size());
    jpeg_read_header(&info, TRUE);
    info.dct_method = JDCT_FLOAT;
    jpeg_start_decompress(&info);
    std::vector<JSAMPLE> row(size_t{info.output_width} * info.output_components);
    JSAMPROW rows[1] = {row.data()};
    while (info.output_scanline < info.output_height) {
      jpeg_read_scanlines(&info, rows, 1);
      benchmark::DoNotOptimize(row.data());
    }
    jpeg_finish_decompress(&info);
    pixels = int64_t{info.output_width} * info.output_height;
  }
  jpeg_destroy_decompress(&info);
  state.SetItemsProcessed(state.iterations() * pixels);
}

BENCHMARK_CAPTURE(LibjpegTurboFloat, Baseline420_800x480, "c420_texture_800x480_q75.jpg");

}  // namespace
}  // namespace quillark::bench

BENCHMARK_MAIN();
