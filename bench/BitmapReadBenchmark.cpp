// The bitmap reader's share of a conversion: an 800 x 480 picture read row by row through an
// area of its whole size, from a file the system has cached, per kind of bitmap.
#include <benchmark/benchmark.h>

#include <string>

#include "bmp/Bitmap.h"
#include "picture/RowSink.h"
#include "tests/bmp/BitmapFile.h"
#include "tests/support/TempDir.h"

namespace quillark::bench {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;

enum class Kind { BottomUp24, TopDown24, Rgb565, Palette8, Rle8 };

// Builds the whole file in memory. At 800 pixels a row, each kind's rows come to a multiple of
// four bytes (2400, 1600 or 800), so the loops below add no padding; another width might need it.
std::string Bytes(Kind kind) {
  testing::BitmapFile file;
  file.width = kWidth;
  // A negative height in the header says that the rows are stored top row first.
  file.height = kind == Kind::TopDown24 ? -kHeight : kHeight;
  if (kind == Kind::BottomUp24 || kind == Kind::TopDown24) {
    file.pixels = testing::MarkerRows(kWidth, kHeight, kind == Kind::TopDown24);
    return file.Bytes();
  }
  if (kind == Kind::Rgb565) {
    file.bitCount = 16;
    // Compression 3 means that the red, green and blue bit masks follow the header, here 5, 6 and
    // 5 bits wide.
    file.compression = 3;
    file.afterHeader = testing::Words32({0xF800, 0x07E0, 0x001F});
    for (int i = 0; i < kWidth * kHeight; ++i)
      file.pixels += {static_cast<char>(i * 7), static_cast<char>(i >> 5)};
    return file.Bytes();
  }
  file.bitCount = 8;
  std::vector<uint32_t> palette;
  for (int i = 0; i < 256; ++i)
    palette.push_back(testing::Marker(i, 255 - i));
  file.afterHeader = testing::Palette(palette);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Runs of 8 pixels, as in a drawing.
      const char index = static_cast<char>((x / 8 + y) % 256);
      if (kind == Kind::Palette8) {
        file.pixels += index;
      } else if (x % 8 == 0) {
        // One count and index pair for 8 pixels, written where a run starts: in row 0, x = 8 gives
        // 8, 1. The width must stay a multiple of 8, or the last run would pass the row's end.
        file.pixels += {8, index};
      }
    }
    // A zero count is an escape: 0, 0 ends a row, and 0, 1 after the last row ends the bitmap.
    if (kind == Kind::Rle8) file.pixels += {0, 0};
  }
  if (kind == Kind::Rle8) {
    file.compression = 1;
    file.pixels += {0, 1};
  }
  return file.Bytes();
}

// The file is written and loaded before the loop, so only ReadRows is timed, repeated on the same
// loaded bitmap.
void ReadRows(benchmark::State& state, Kind kind) {
  testing::TempDir dir;
  testing::WriteFile(dir / "picture.bmp", Bytes(kind));
  TBitmap bitmap{{kWidth, kHeight}};
  bitmap.LoadFromFile(dir / "picture.bmp");
  struct Discarded final : RowSink {
    void TakeRow(int, const uint32_t* colours, const uint8_t*) override {
      benchmark::DoNotOptimize(colours);
      benchmark::ClobberMemory();
    }
  } discarded;
  for (auto _ : state)
    bitmap.ReadRows(discarded);
  // Counted in pixels, so the reported rate is pixels a second.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

BENCHMARK_CAPTURE(ReadRows, BottomUp24, Kind::BottomUp24);
BENCHMARK_CAPTURE(ReadRows, TopDown24, Kind::TopDown24);
BENCHMARK_CAPTURE(ReadRows, Rgb565, Kind::Rgb565);
BENCHMARK_CAPTURE(ReadRows, Palette8, Kind::Palette8);
BENCHMARK_CAPTURE(ReadRows, Rle8, Kind::Rle8);

}  // namespace
}  // namespace quillark::bench

BENCHMARK_MAIN();
