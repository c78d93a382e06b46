// A 320 x 240 photograph-like picture in the 1-bit and 4-bit level formats with each dither:
// its rows quantised and packed, and the same written as a C array to a file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "emit/ByteArrayWriter.h"
#include "format/DataSink.h"
#include "formats/Formats.h"
#include "io/TextFile.h"
#include "picture/Colour.h"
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
      // Rises from 0 at the top left to 253 at the bottom right, where whole-number division gives
      // (254 + 253) / 2.
      const int base = (x * 255 / kWidth + y * 255 / kHeight) / 2;
      const auto channel = [&](int offset) {
        // Near the dark and bright corners the offset and the grain can take a sum outside 0 to
        // 255. Without the clamp the cast would wrap it, so that -5 became 251, a bright speck in
        // the shade.
        return static_cast<uint8_t>(
            std::clamp(base + offset + static_cast<int>(random.Below(33)) - 16, 0, 255));
      };
      colours.push_back(RGB(channel(0), channel(20), channel(-20)));
    }
  }
  return colours;
}

struct Discarded final : DataSink {
  void Take(const DataUnit* bytes, size_t) override { benchmark::DoNotOptimize(bytes); }
};

// The photo's rows through the stages of the format's row, as a conversion runs them: its
// quantiser, then its packer.
void PackRows(const std::vector<uint32_t>& photo, const Format& format, Dither dither,
              DataSink& out) {
  Choices choices;
  // The stages are given only the format and the table, so the dither has to be in the table's
  // choices before they are made.
  choices.dither = dither;
  const Table table{"bench.png", "bench", "", {kWidth, kHeight}, choices};
  // Both stages are made anew on each call, so nothing they keep carries over from one iteration
  // to the next, and making them is part of the time measured.
  const std::unique_ptr<Quantiser> quantiser = format.stages.quantiser(format, table);
  const std::unique_ptr<Packer> packer = format.stages.packer(format, table);
  std::vector<uint32_t> levels(kWidth);
  packer->Begin(out);
  for (int y = 0; y < kHeight; ++y) {
    // A row passes through both stages before the next one starts, so a single row of levels
    // serves the whole picture.
    quantiser->Quantise(y, photo.data() + static_cast<size_t>(y) * kWidth, nullptr, levels.data());
    packer->Pack(y, levels.data(), nullptr, out);
  }
  packer->Finish(out);
}

void Pack(benchmark::State& state, const char* name, Dither dither) {
  const Format& format = *FindFormat(0, name);
  const std::vector<uint32_t> photo = Photo();
  Discarded out;
  for (auto _ : state)
    PackRows(photo, format, dither, out);
  // Items are pixels, 320 * 240 = 76800 an iteration.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void Write(benchmark::State& state, const char* name, Dither dither) {
  const Format& format = *FindFormat(0, name);
  const std::vector<uint32_t> photo = Photo();
  // The process number keeps two runs at the same time from writing to one file.
  const std::string output = "/tmp/quillark-level-bench-" + std::to_string(getpid()) + ".c";
  TextFile file;
  size_t bytes = 0;
  for (auto _ : state) {
    file.Assign(output);
    file.Rewrite();
    ByteArrayWriter writer(file, "bench", format.summary);
    PackRows(photo, format, dither, writer);
    writer.Close(nullptr);
    file.Close();
    // The writer lasts for one iteration, so its count is copied out for the counter below. Each
    // iteration writes the same rows, so the last count will do.
    bytes = writer.Units();
  }
  unlink(output.c_str());
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
  state.counters["table_bytes"] = static_cast<double>(bytes);
}

// Packing is measured with all four dithers, writing to a file only with None and Atkinson. The
// pasted names tell the captures apart, as in MonoOrdered, and the last line leaves its semicolon
// to the place of use.
#define QUILLARK_LEVEL_BENCHMARKS(Format, format)                        \
  BENCHMARK_CAPTURE(Pack, Format##None, format, Dither::None);           \
  BENCHMARK_CAPTURE(Pack, Format##Ordered, format, Dither::Ordered);     \
  BENCHMARK_CAPTURE(Pack, Format##Diffusion, format, Dither::Diffusion); \
  BENCHMARK_CAPTURE(Pack, Format##Atkinson, format, Dither::Atkinson);   \
  BENCHMARK_CAPTURE(Write, Format##None, format, Dither::None);          \
  BENCHMARK_CAPTURE(Write, Format##Atkinson, format, Dither::Atkinson)

QUILLARK_LEVEL_BENCHMARKS(Mono, "mono");
QUILLARK_LEVEL_BENCHMARKS(Xbm, "xbm");
QUILLARK_LEVEL_BENCHMARKS(Pages, "pages");
QUILLARK_LEVEL_BENCHMARKS(Grey4, "grey4");

}  // namespace
}  // namespace quillark::bench

BENCHMARK_MAIN();
