// Reading a bitmap row by row through areas of any size: the rows' order, width and colours in
// both row orders, short files, a second pass, run-length data, and the run-length budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "bmp/Bitmap.h"
#include "bmp/BitmapRle.h"
#include "io/Exception.h"
#include "picture/Canvas.h"
#include "tests/bmp/BitmapFile.h"
#include "tests/bmp/RecordedRows.h"
#include "tests/support/RasterDifference.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::BitmapFile;
using testing::Marker;
using testing::TempDir;

// The rows a bitmap hands over in one pass.
Raster ReadAll(TBitmap& bitmap, Extent area) {
  testing::RecordedRows rows(std::min(bitmap.Width(), area.width));
  bitmap.ReadRows(rows);
  return rows.raster;
}

// The expected top-left part of a picture of width x height, colour(x, y) at each pixel.
Raster Expected(int width, int height, Extent area,
                const std::function<uint32_t(int, int)>& colour) {
  Raster raster{std::min(width, area.width), std::min(height, area.height), {}};
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x)
      raster.colours.push_back(colour(x, y));
  }
  return raster;
}

void ExpectSame(const Raster& read, const Raster& expected) {
  ASSERT_EQ(read.width, expected.width);
  ASSERT_EQ(read.height, expected.height);
  EXPECT_EQ(testing::RasterDifference(read, expected), "");
}

struct StoredCase {
  const char* name;
  int width;
  int height;
  bool topDown;
  Extent area;
  // How many pixel bytes the file keeps.
  size_t kept = SIZE_MAX;
};

void PrintTo(const StoredCase& c, std::ostream* out) {
  *out << c.name;
}

// Marker(x, y) with each channel whose byte the file lacks read as zero.
uint32_t KeptMarker(const StoredCase& c, int x, int y) {
  const size_t stride = (static_cast<size_t>(c.width) * 3 + 3) / 4 * 4;
  const size_t stored = c.topDown ? y : c.height - 1 - y;
  const size_t blue = stored * stride + 3 * static_cast<size_t>(x);
  const uint32_t colour = Marker(x, y);
  const auto kept = [&](size_t at, uint8_t channel) { return at < c.kept ? channel : 0; };
  return RGB(kept(blue + 2, RedOf(colour)), kept(blue + 1, GreenOf(colour)),
             kept(blue, BlueOf(colour)));
}

class StoredRowsTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredRowsTest, HandsOverTheAreaFromTheTopAgainAndAgain) {
  const StoredCase& c = GetParam();
  BitmapFile file;
  file.width = c.width;
  file.height = c.topDown ? -c.height : c.height;
  file.pixels = testing::MarkerRows(c.width, c.height, c.topDown);
  file.pixels.resize(std::min(file.pixels.size(), c.kept));
  TempDir dir;
  testing::WriteFile(dir / "picture.bmp", file.Bytes());
  TBitmap bitmap{c.area};
  bitmap.LoadFromFile(dir / "picture.bmp");

  const Raster expected =
      Expected(c.width, c.height, c.area, [&](int x, int y) { return KeptMarker(c, x, y); });
  ExpectSame(ReadAll(bitmap, c.area), expected);
  ExpectSame(ReadAll(bitmap, c.area), expected);
  ExpectSame(bitmap.Visible(), expected);
}

constexpr Extent kWhole{1 << 20, 1 << 20};

INSTANTIATE_TEST_SUITE_P(
    Pictures, StoredRowsTest,
    ::testing::Values(
        StoredCase{"SmallBottomUp", 5, 4, false, kWhole},
        StoredCase{"SmallTopDown", 5, 4, true, kWhole},
        // 300-byte rows, 218 of them a block: a whole block, then a part of one.
        StoredCase{"ManyBlocksBottomUp", 100, 300, false, kWhole},
        StoredCase{"ManyBlocksTopDown", 100, 300, true, kWhole},
        StoredCase{"AreaCutsBothSides", 100, 300, false, {30, 250}},
        StoredCase{"AreaCutsBothSidesTopDown", 100, 300, true, {30, 250}},
        // Rows longer than a block: one row at a time, only its bytes within the area.
        StoredCase{"RowsLongerThanABlock", 12000, 3, false, kWhole},
        StoredCase{"RowsLongerThanABlockInANarrowArea", 12000, 3, true, {700, 3}},
        // 4096 x 4096 stored rows, the top 4 of them read.
        StoredCase{"TopOfATallPicture", 4, 4096, false, {4, 4}},
        // The file ends inside pixel 50 of the first stored row: the bottom row, every row
        // above it lacking all its bytes, or the top row.
        StoredCase{"ShortBottomUp", 100, 300, false, kWhole, 151},
        StoredCase{"ShortTopDown", 100, 300, true, kWhole, 200 * 300 + 151},
        // Inside stored row 150, which the first block (rows 82 to 299) reads.
        StoredCase{"ShortInsideABlock", 100, 300, false, kWhole, 150 * 300 + 2},
        StoredCase{"NoColumns", 0, 5, false, kWhole}, StoredCase{"NoRows", 5, 0, true, kWhole},
        StoredCase{"EmptyArea", 5, 4, false, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// One palette entry for each index, none of them black; entry 0 is what skipped pixels show.
uint32_t EntryColour(int index) {
  return RGB(static_cast<uint8_t>(index), static_cast<uint8_t>(255 - index), 0x40);
}

std::string FullPalette() {
  std::vector<uint32_t> colours;
  for (int i = 0; i < 256; ++i)
    colours.push_back(EntryColour(i));
  return testing::Palette(colours);
}

BitmapFile Rle8File(int width, int height, std::string data) {
  BitmapFile file;
  file.width = width;
  file.height = height;
  file.bitCount = 8;
  file.compression = 1;
  file.afterHeader = FullPalette();
  file.pixels = std::move(data);
  return file;
}

// RLE8 data of a picture with index(x, y) at each pixel: runs of equal indices, the bottom row
// first, each row ended, then the end of the bitmap.
std::string Rle8Runs(int width, int height, const std::function<int(int, int)>& index) {
  std::string data;
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width;) {
      int run = 1;
      while (x + run < width && run < 255 && index(x + run, y) == index(x, y))
        ++run;
      data += {static_cast<char>(run), static_cast<char>(index(x, y))};
      x += run;
    }
    data += {'\0', '\0'};
  }
  return data + std::string{'\0', '\x01'};
}

class RleRowsTest : public ::testing::Test {
 protected:
  Raster Read(const BitmapFile& file, Extent area, int passes = 1) {
    testing::WriteFile(dir_ / "picture.bmp", file.Bytes());
    TBitmap bitmap{area};
    bitmap.LoadFromFile(dir_ / "picture.bmp");
    Raster read;
    for (int pass = 0; pass < passes; ++pass) {
      Raster again = ReadAll(bitmap, area);
      if (pass > 0) {
        EXPECT_EQ(testing::RasterDifference(again, read), "") << "pass " << pass;
      }
      read = std::move(again);
    }
    return read;
  }

  TempDir dir_;
};

TEST_F(RleRowsTest, HandsOverTheWholePictureFromTheTopAgain) {
  // Taller and wider than the surface, rows of 16-pixel runs differing from row to row.
  const auto index = [](int x, int y) { return (7 * y + x / 16) % 256; };
  const BitmapFile file = Rle8File(400, 300, Rle8Runs(400, 300, index));
  ExpectSame(Read(file, kWhole, 2),
             Expected(400, 300, kWhole, [&](int x, int y) { return EntryColour(index(x, y)); }));
}

TEST_F(RleRowsTest, PixelsADeltaSkipsHaveEntryZero) {
  // Bottom row: 10 of index 5, then 100 right and 150 up, there 20 of index 7; then the end.
  const std::string data{10, 5, 0, 2, 100, static_cast<char>(150), 20, 7, 0, 0, 0, 1};
  const auto colour = [](int x, int y) {
    if (y == 299 && x < 10) return EntryColour(5);
    if (y == 149 && x >= 110 && x < 130) return EntryColour(7);
    return EntryColour(0);
  };
  ExpectSame(Read(Rle8File(400, 300, data), kWhole), Expected(400, 300, kWhole, colour));
}

struct BudgetCase {
  const char* name;
  uint32_t compression;
  int width;
  int height;
  Extent area;
  bool opens;
};

void PrintTo(const BudgetCase& c, std::ostream* out) {
  *out << c.name;
}

class RleBudgetTest : public ::testing::TestWithParam<BudgetCase> {};

// Only loading: the budget is checked against the header, before any pixel is decoded.
TEST_P(RleBudgetTest, RefusesAnAreaBeyondTheBudgetAndKeepsTheEarlierPicture) {
  const BudgetCase& c = GetParam();
  TempDir dir;
  BitmapFile small;
  small.pixels = std::string(4, '\0');
  testing::WriteFile(dir / "small.bmp", small.Bytes());
  BitmapFile file = Rle8File(c.width, c.height, {'\0', '\x01'});
  file.compression = c.compression;
  if (c.compression == 2) file.bitCount = 4;
  testing::WriteFile(dir / "picture.bmp", file.Bytes());

  TBitmap bitmap{c.area};
  bitmap.LoadFromFile(dir / "small.bmp");
  if (c.opens) {
    bitmap.LoadFromFile(dir / "picture.bmp");
    EXPECT_EQ(bitmap.Width(), c.width);
    return;
  }
  try {
    bitmap.LoadFromFile(dir / "picture.bmp");
    FAIL() << "opened";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "Bitmap image is not valid");
  }
  EXPECT_EQ(bitmap.Width(), 1);
}

static_assert(kMaxRlePixels == 4096 * 4096);

INSTANTIATE_TEST_SUITE_P(
    Areas, RleBudgetTest,
    ::testing::Values(BudgetCase{"AtTheBudget", 1, 4096, 4096, kWhole, true},
                      BudgetCase{"OneColumnMore", 1, 4097, 4096, kWhole, false},
                      BudgetCase{"Rle4OneRowMore", 2, 4096, 4097, kWhole, false},
                      BudgetCase{"AreaWithinTheBudget", 1, 4097, 4096, {4096, 4096}, true},
                      BudgetCase{"HugeHeaderInTheSurface", 1, 1 << 30, 1 << 30, TCanvas::kSize,
                                 true},
                      BudgetCase{"UncompressedHasNoBudget", 0, 5000, 5000, kWhole, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillark
