// A 320 x 240 photograph-like picture in the 1-bit and 4-bit level formats with each dither:
// its rows quantised and packed, and the same written as a C array to a file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "format/LevelPacker.h"
#include "io/TextFile.h"
#include "picture/Colour.h"
#include "emit/ByteArrayWriter.h"
#include "tests/support/Xorshift.h"

namespace quillark::bench {
namespace {

constexpr int kWidth = 320, kHeight = 240;

// Smooth light and shade with grain, where dithering has work everywhere.
std::vector<uint32_t> Photo() {
  std::vector<uint32_t> colours;
  testing::Xorshift random;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int base = (x * 255 / kWidth + y * 255 / kHeight) / 2;
      const auto channel = [&](int offset) {
        return static_cast<uint8_t>(
            std::clamp(base + offset + static_cast<int>(random.Below(33)) - 16, 0, 255));
      };
      colours.push_back(RGB(channel(0), channel(20), channel(-20)));
    }
  }
  return colours;
}

struct Discarded final : ByteSink {
  void TakeBytes(const uint8_t* bytes, size_t) override { benchmark::DoNotOptimize(bytes); }
};

size_t PackRows(const std::vector<uint32_t>& photo, const LevelFormat& format, Dither dither,
                ByteSink& out) {
  LevelPacker packer(format, {dither, 128, false}, kWidth, out);
  for (int y = 0; y < kHeight; ++y)
    packer.TakeRow(y, photo.data() + static_cast<size_t>(y) * kWidth, nullptr);
  return packer.Finish();
}

void Pack(benchmark::State& state, const LevelFormat* format, Dither dither) {
  const std::vector<uint32_t> photo = Photo();
  Discarded out;
  for (auto _ : state)
    benchmark::DoNotOptimize(PackRows(photo, *format, dither, out));
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void Write(benchmark::State& state, const LevelFormat* format, Dither dither) {
  const std::vector<uint32_t> photo = Photo();
  const std::string output = "/tmp/quillark-level-bench-" + std::to_string(getpid()) + ".c";
  TextFile file;
  size_t bytes = 0;
  for (auto _ : state) {
    file.Assign(output);
    file.Rewrite();
    ByteArrayWriter writer(file, "bench", format->summary);
    bytes = PackRows(photo, *format, dither, writer);
    writer.Close();
    file.Close();
  }
  unlink(output.c_str());
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
  state.counters["table_bytes"] = static_cast<double>(bytes);
}

#define QUILLARK_LEVEL_BENCHMARKS(Format, format)                         \
  BENCHMARK_CAPTURE(Pack, Format##None, &format, Dither::None);           \
  BENCHMARK_CAPTURE(Pack, Format##Ordered, &format, Dither::Ordered);     \
  BENCHMARK_CAPTURE(Pack, Format##Diffusion, &format, Dither::Diffusion); \
  BENCHMARK_CAPTURE(Pack, Format##Atkinson, &format, Dither::Atkinson);   \
  BENCHMARK_CAPTURE(Write, Format##None, &format, Dither::None);          \
  BENCHMARK_CAPTURE(Write, Format##Atkinson, &format, Dither::Atkinson)

QUILLARK_LEVEL_BENCHMARKS(Mono, kMonoFormat);
QUILLARK_LEVEL_BENCHMARKS(Xbm, kXbmFormat);
QUILLARK_LEVEL_BENCHMARKS(Pages, kPagesFormat);
QUILLARK_LEVEL_BENCHMARKS(Grey4, kGrey4Format);

}  // namespace
}  // namespace quillark::bench

BENCHMARK_MAIN();
