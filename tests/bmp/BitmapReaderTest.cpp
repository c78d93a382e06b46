// What the corpus does not show: offset rules on small fixtures, pictures larger than the
// surface in either direction, and open failures.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "bmp/Bitmap.h"
#include "io/Exception.h"
#include "picture/Canvas.h"
#include "tests/bmp/BitmapFile.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::BitmapFile;
using testing::Marker;
using testing::MarkerRows;
using testing::Palette;
using testing::TempDir;
using testing::Words32;

// Builds small bitmap files with BitmapFile, writes them to a temporary folder and loads them into
// a TBitmap whose area is the canvas size. The checks then look at the top row of the visible
// part, at the canvas after a draw, or at the message of a refused file. Larger pictures are
// filled with Marker colours, which depend on the position, so a shifted or flipped row shows up
// as a wrong colour. The last fixture loads a good picture first, to see what a later load leaves
// of it.
constexpr uint32_t kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
constexpr uint32_t kYellow = RGB(255, 255, 0);

// The colours of the visible part's top row.
std::vector<uint32_t> TopRow(TBitmap& bitmap) {
  // The colours are stored row by row from the top, so the first width entries are the top row.
  const Raster& visible = bitmap.Visible();
  return {visible.colours.begin(), visible.colours.begin() + visible.width};
}

// An exception from the load is not caught here, so a fixture that is refused unexpectedly fails
// its test.
TBitmap Load(const TempDir& dir, const BitmapFile& file) {
  testing::WriteFile(dir / "picture.bmp", file.Bytes());
  TBitmap bitmap{TCanvas::kSize};
  bitmap.LoadFromFile(dir / "picture.bmp");
  return bitmap;
}

struct OffsetCase {
  const char* name;
  BitmapFile file;
  std::vector<uint32_t> colours;
};

void PrintTo(const OffsetCase& c, std::ostream* out) {
  *out << c.name;
}

// The pixels are the indexes 0 to 3, so column n shows what became of table entry n. coloursUsed
// is just what the header declares; afterHeader may hold fewer entries.
BitmapFile FourPixels8Bit(std::string afterHeader, uint32_t coloursUsed, uint32_t offset) {
  BitmapFile file;
  file.width = 4;
  file.bitCount = 8;
  file.coloursUsed = coloursUsed;
  file.afterHeader = std::move(afterHeader);
  file.pixels = {0, 1, 2, 3};
  file.pixelOffset = offset;
  return file;
}

// Both table entries are yellow, a colour absent from the pixels, so table bytes taken for pixels
// would be noticed. A row is 2 x 3 bytes plus 2 of padding.
BitmapFile TwoPixels24BitAfterTable(uint32_t offset) {
  BitmapFile file;
  file.width = 2;
  file.coloursUsed = 2;
  file.afterHeader = Palette({kYellow, kYellow});
  file.pixels = {'\xFF', 0, 0, 0, '\xFF', 0, 0, 0};  // blue, green, padding
  file.pixelOffset = offset;
  return file;
}

// The file header's 14 bytes and the information header's 40 put the colour table at byte 54.
constexpr uint32_t kTableStart = 14 + 40;

class PixelOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(PixelOffsetTest, DecidesWherePixelsStart) {
  TempDir dir;
  TBitmap bitmap = Load(dir, GetParam().file);
  EXPECT_EQ(TopRow(bitmap), GetParam().colours);
}

// Offset 1000 is beyond the 74 bytes of its file, so the pixels count as index 0, red. Offset 63
// is 9 bytes into the table: two whole entries of 4 bytes remain, and indexes 2 and 3 turn black.
// In the 24-bit file, offsets 20 and 0 both fall before the table's end, and the pixels are still
// found behind its two entries, at 54 + 8 = 62.
INSTANTIATE_TEST_SUITE_P(
    Offsets, PixelOffsetTest,
    ::testing::Values(
        OffsetCase{"PastTheEndOfTheFileLeavesEntryZero",
                   FourPixels8Bit(Palette({kRed, kGreen, kBlue, kYellow}), 4, 1000),
                   {kRed, kRed, kRed, kRed}},
        OffsetCase{"InsideAnEntryKeepsTheWholeEntriesBeforeIt",
                   FourPixels8Bit(Palette({kRed, kGreen}) + '\x01', 4, kTableStart + 9),
                   {kRed, kGreen, kBlack, kBlack}},
        OffsetCase{"AtTheTableStartLeavesNoTable",
                   FourPixels8Bit("", 4, kTableStart),
                   {kBlack, kBlack, kBlack, kBlack}},
        OffsetCase{"InsideTheHeadersSkipsADirectColourTable",
                   TwoPixels24BitAfterTable(20),
                   {kBlue, kGreen}},
        OffsetCase{"ZeroSkipsADirectColourTable", TwoPixels24BitAfterTable(0), {kBlue, kGreen}}),
    [](const auto& info) { return std::string(info.param.name); });

// With a header of 64 bytes the masks start at 14 + 64 = 78, not at 54. The pixels are the words
// 0x001F and 0xF800, low byte first, and a full 5-bit channel must come out as 255.
TEST(BitmapHeaderTest, MasksFollowAHeaderReadAsForty) {
  BitmapFile file;
  file.headerSize = 64;
  file.width = 2;
  file.bitCount = 16;
  file.compression = 3;
  file.afterHeader = Words32({0xF800, 0x07E0, 0x001F});  // 5-6-5
  file.pixels = {'\x1F', 0, 0, '\xF8'};                  // blue, red
  TempDir dir;
  TBitmap bitmap = Load(dir, file);
  EXPECT_EQ(TopRow(bitmap), (std::vector{kBlue, kRed}));
}

struct SizeCase {
  int32_t width;
  int32_t height;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
  *out << c.width << "x" << c.height;
}

class EmptySideTest : public ::testing::TestWithParam<SizeCase> {};

// The files carry no pixel data. A negative height means top-down storage, so -5 is reported as 5,
// and the canvas must keep its white.
TEST_P(EmptySideTest, OpensAndDrawsNothing) {
  BitmapFile file;
  file.width = GetParam().width;
  file.height = GetParam().height;
  TempDir dir;
  TBitmap bitmap = Load(dir, file);
  EXPECT_EQ(bitmap.Width(), GetParam().width);
  EXPECT_EQ(bitmap.Height(), std::abs(GetParam().height));
  TCanvas canvas;
  canvas.Draw(0, 0, bitmap);
  EXPECT_EQ(canvas.ColourAt(0, 0), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EmptySideTest,
                         ::testing::Values(SizeCase{0, 5}, SizeCase{5, 0}, SizeCase{0, -5},
                                           SizeCase{0, 0}));

struct RefusalCase {
  const char* name;
  std::string bytes;
  std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class HeaderRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Catches the base class and compares the text, so a case depends on the message and not on the
// exact exception type.
TEST_P(HeaderRefusalTest, RaisesItsMessage) {
  TempDir dir;
  testing::WriteFile(dir / "picture.bmp", GetParam().bytes);
  TBitmap bitmap{TCanvas::kSize};
  try {
    bitmap.LoadFromFile(dir / "picture.bmp");
    FAIL() << "opened";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), GetParam().message);
  }
}

std::string WithHeight(int32_t height) {
  BitmapFile file;
  file.height = height;
  return file.Bytes();
}

// The size field is overwritten after the file is assembled. Setting headerSize instead would make
// the header really that long, and the file would no longer end inside it.
std::string WithHeaderSize(uint32_t size) {
  std::string bytes = BitmapFile{}.Bytes();
  BitmapFile::Put32(bytes, 14, size);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderRefusalTest,
    ::testing::Values(
        // 2^31 rows top-down is a height no picture can have.
        RefusalCase{"LowestTopDownHeight", WithHeight(INT32_MIN), "Bitmap image is not valid"},
        // The file ends inside the header that it declares.
        RefusalCase{"HeaderLongerThanTheFile", WithHeaderSize(4000), "Stream read error"}),
    [](const auto& info) { return std::string(info.param.name); });

// RLE8 data of a 1-pixel-wide picture whose row y (from the top) is palette entry y.
std::string OneColumnRle(int height) {
  // A row is a run of one pixel (1, index) and an end of line (0, 0); the closing 0, 1 ends the
  // bitmap. Rows are stored bottom-up, so for a height of 255 the first index is 254 and the last
  // 0. An index is one byte, which limits the height to 256.
  std::string pixels;
  for (int stored = 0; stored < height; ++stored) {
    pixels += {'\x01', static_cast<char>(height - 1 - stored), '\0', '\0'};
  }
  return pixels + std::string{'\0', '\x01'};
}

// The surface must hold every row a table can describe, and the preview's 320 columns.
constexpr int kTableRows = 255;
constexpr int kPreviewColumns = 320;

// Compares rows from fromRow on, within the first 255 rows and 320 columns. A 400x3 picture is
// thus checked on 320 x 3 pixels, and its other 80 columns are ignored.
void ExpectMarkers(const TCanvas& canvas, int width, int height, int fromRow) {
  int wrong = 0;
  for (int y = fromRow; y < std::min(height, kTableRows); ++y) {
    for (int x = 0; x < std::min(width, kPreviewColumns); ++x) {
      if (canvas.ColourAt(x, y) != Marker(x, y) && ++wrong <= 5) {
        ADD_FAILURE() << "at (" << x << ", " << y << ") 0x" << std::hex << canvas.ColourAt(x, y);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

struct LargeCase {
  const char* name;
  int width;
  int height;
  bool topDown;
};

void PrintTo(const LargeCase& c, std::ostream* out) {
  *out << c.name;
}

class LargePictureTest : public ::testing::TestWithParam<LargeCase> {};

// The surface keeps the rows and columns a table can describe, down to row 254.
TEST_P(LargePictureTest, SurfaceShowsItsTopLeftPart) {
  const LargeCase& c = GetParam();
  BitmapFile file;
  file.width = c.width;
  // The sign of the height and the order of MarkerRows must agree, or the picture would be upside
  // down.
  file.height = c.topDown ? -c.height : c.height;
  file.pixels = MarkerRows(c.width, c.height, c.topDown);
  TempDir dir;
  TBitmap bitmap = Load(dir, file);
  EXPECT_EQ(bitmap.Width(), c.width);
  EXPECT_EQ(bitmap.Height(), c.height);
  TCanvas canvas;
  canvas.Draw(0, 0, bitmap);
  ExpectMarkers(canvas, c.width, c.height, 0);
}

// In the bottom-up picture of 300 rows, the 45 rows stored first are the lowest ones, 299 to 255;
// the checked rows come after them.
INSTANTIATE_TEST_SUITE_P(Pictures, LargePictureTest,
                         ::testing::Values(LargeCase{"Tall", 3, 255, false},
                                           LargeCase{"TallTopDown", 3, 255, true},
                                           LargeCase{"TallerThanTheSurface", 2, 300, false},
                                           LargeCase{"Wide", 400, 3, false},
                                           LargeCase{"WideTopDown", 400, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Table entry y is the Marker colour of row y, and OneColumnRle gives row y that index, so
// ExpectMarkers applies unchanged. Rows 240 to 254 are checked, the ones stored first.
TEST(LargePictureTest, TallRle8KeepsItsLastRows) {
  std::vector<uint32_t> colours;
  for (int y = 0; y < 255; ++y)
    colours.push_back(Marker(0, y));
  BitmapFile file;
  file.height = 255;
  file.bitCount = 8;
  file.compression = 1;
  file.coloursUsed = 255;
  file.afterHeader = Palette(colours);
  file.pixels = OneColumnRle(255);
  TempDir dir;
  TBitmap bitmap = Load(dir, file);
  TCanvas canvas;
  canvas.Draw(0, 0, bitmap);
  ExpectMarkers(canvas, 1, 255, 240);
}

// What a huge declared picture lacks is black, and only the visible part is decoded.
TEST(LargePictureTest, HugeDeclaredPictureWithoutPixelsIsBlack) {
  BitmapFile file;
  file.width = 30000;
  file.height = 30000;
  // These are four white pixels at the start of the bottom row, far below the visible part, so
  // none may appear in it. The full data would take 90000 x 30000 bytes.
  file.pixels = std::string(12, '\xFF');
  TempDir dir;
  TBitmap bitmap = Load(dir, file);
  const Raster& visible = bitmap.Visible();
  EXPECT_EQ(visible.width, TCanvas::kWidth);
  EXPECT_EQ(visible.height, TCanvas::kHeight);
  EXPECT_EQ(std::count(visible.colours.begin(), visible.colours.end(), kBlack),
            TCanvas::kWidth * TCanvas::kHeight);
}

// Each test starts with a 2x1 picture already loaded, so that a failing open has something it
// could damage.
class OpenFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BitmapFile file;
    file.width = 2;
    file.pixels = MarkerRows(2, 1, false);
    testing::WriteFile(dir_ / "good.bmp", file.Bytes());
    bitmap_.LoadFromFile(dir_ / "good.bmp");
  }

  // Returns "opened" when nothing is raised, which then shows up in the failed comparison. An
  // exception other than EFOpenError passes through and fails the test.
  std::string MessageOf(const std::string& path) {
    try {
      bitmap_.LoadFromFile(path);
    } catch (const EFOpenError& error) {
      return error.Message();
    }
    return "opened";
  }

  void ExpectEarlierPicture() {
    EXPECT_EQ(bitmap_.Width(), 2);
    EXPECT_EQ(TopRow(bitmap_), (std::vector{Marker(0, 0), Marker(1, 0)}));
  }

  TempDir dir_;
  TBitmap bitmap_{TCanvas::kSize};
};

TEST_F(OpenFailureTest, MissingFileNamesPathAndReason) {
  const std::string path = dir_ / "missing.bmp";
  EXPECT_EQ(MessageOf(path), "Cannot open file \"" + path + "\". No such file or directory");
  ExpectEarlierPicture();
}

TEST_F(OpenFailureTest, FolderIsNoPicture) {
  const std::string path = dir_.path().string();
  EXPECT_EQ(MessageOf(path), "Cannot open file \"" + path + "\". Is a directory");
  ExpectEarlierPicture();
}

// A file of no bytes at all loads without an error as a 0x0 picture, so unlike after a failed open
// the earlier one is gone. A file that ends inside its declared header is refused instead, as
// HeaderLongerThanTheFile shows.
TEST_F(OpenFailureTest, EmptyFileReplacesThePictureWithNothing) {
  testing::WriteFile(dir_ / "empty.bmp", "");
  bitmap_.LoadFromFile(dir_ / "empty.bmp");
  EXPECT_EQ(bitmap_.Width(), 0);
  EXPECT_EQ(bitmap_.Height(), 0);
  EXPECT_TRUE(bitmap_.Visible().colours.empty());
}

}  // namespace
}  // namespace quillark
