// The GIF reader as a picture object: the first frame everywhere a picture is read, the
// background and the alpha it hands over, the file's one palette, the frames' delays, the
// screen it keeps between frames, and what it keeps after a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gif/GifError.h"
#include "gif/GifImage.h"
#include "io/Exception.h"
#include "open/OpenPicture.h"
#include "picture/Canvas.h"
#include "tests/gif/GifBytes.h"
#include "tests/png/CollectedRows.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::CollectedRows;
using testing::Control;
using testing::Descriptor;
using testing::Header;
using testing::Image;
using testing::kTrailer;
using testing::Lzw;
using testing::TempDir;

const std::string kFixtures = QUILLARK_TEST_DATA "/gif/";
constexpr uint32_t kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
constexpr uint32_t kGold = RGB(230, 180, 40);
const std::vector<uint32_t> kFour{kRed, kGreen, kBlue, kWhite};
const std::vector<uint32_t> kOther{kGold, kBlue, kGreen, kRed};

std::string Written(const TempDir& dir, const std::string& bytes) {
  const std::string path = dir / "picture.gif";
  testing::WriteFile(path, bytes);
  return path;
}

CollectedRows FrameRows(TGifImage& picture, int frame, int width) {
  CollectedRows rows(width);
  picture.ReadFrameRows(frame, rows);
  return rows;
}

TEST(GifReaderTest, TheFirstFrameIsThePictureEverywhere) {
  const std::string path = kFixtures + "restore_previous_interlaced.gif";
  const Extent size{16, 13};
  TGifImage frames(size);
  frames.LoadFromFile(path);
  const Raster first = FrameRows(frames, 0, size.width).raster;
  ASSERT_NE(first.colours, FrameRows(frames, 1, size.width).raster.colours);

  TGifImage rows(size);
  rows.LoadFromFile(path);
  EXPECT_EQ(testing::RowsOf(rows, size).raster.colours, first.colours);
  TGifImage kept(size);
  kept.LoadFromFile(path);
  EXPECT_EQ(kept.Visible().colours, first.colours);
  EXPECT_EQ(testing::RowsOf(kept, size).raster.colours, first.colours);

  const DrawnPicture drawn = OpenPicture(path);
  EXPECT_EQ(drawn.width, size.width);
  EXPECT_EQ(drawn.height, size.height);
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x)
      ASSERT_EQ(drawn.surface->ColourAt(x, y), first.colours[y * size.width + x]) << x << "," << y;
  EXPECT_EQ(drawn.surface->ColourAt(size.width, 0), kWhite);
}

// Three pixels, the middle one of the transparent index.
std::string TransparentMiddle() {
  return Header(3, 1, kFour) + Control(1, 0, 1) + Descriptor(0, 0, 3, 1) + Lzw({0, 1, 2}) +
         kTrailer;
}

TEST(GifReaderTest, CompositesTheTransparentIndexOntoTheBackground) {
  TempDir dir;
  const std::string path = Written(dir, TransparentMiddle());
  constexpr uint32_t kUnder = RGB(10, 20, 30);
  TGifImage picture(TCanvas::kSize, kUnder);
  picture.LoadFromFile(path);
  EXPECT_EQ(picture.Visible().colours, (std::vector<uint32_t>{kRed, kUnder, kBlue}));
  EXPECT_EQ(picture.Visible().alpha, (std::vector<uint8_t>{255, 0, 255}));
  // The converter's reader and the window's take the background they are given.
  const std::unique_ptr<TGraphic> whole = OpenForConversion(path, {3, 1}, {kUnder});
  EXPECT_EQ(whole->Visible().colours[1], kUnder);
  EXPECT_EQ(OpenPicture(path, {kUnder}).surface->ColourAt(1, 0), kUnder);
  // Without a background a transparent pixel, which has no colour of its own, is black.
  TGifImage own(TCanvas::kSize, kNoBackground);
  own.LoadFromFile(path);
  EXPECT_EQ(own.Visible().colours, (std::vector<uint32_t>{kRed, kBlack, kBlue}));
}

struct AlphaCase {
  const char* name;
  std::string file;
  bool hasAlpha;
};

void PrintTo(const AlphaCase& c, std::ostream* out) {
  *out << c.name;
}

class GifAlphaTest : public ::testing::TestWithParam<AlphaCase> {};

// Alpha comes with every frame of a GIF that can show transparency, as with a PNG that has a
// tRNS chunk, whether or not a pixel uses it; with no other.
TEST_P(GifAlphaTest, HandsOverAlphaWhereTransparencyCanShow) {
  TempDir dir;
  TGifImage picture(TCanvas::kSize);
  picture.LoadFromFile(Written(dir, GetParam().file));
  EXPECT_EQ(picture.Visible().alpha.empty(), !GetParam().hasAlpha);
  for (int frame = 0; frame < picture.FrameCount(); ++frame)
    EXPECT_EQ(FrameRows(picture, frame, 2).withAlpha, GetParam().hasAlpha) << frame;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GifAlphaTest,
    ::testing::Values(
        AlphaCase{"OpaqueOnAGlobalTable",
                  Header(2, 1, kFour) + Image(0, 0, 2, 1) + Image(0, 0, 1, 1, 2) + kTrailer, false},
        AlphaCase{"ATransparentIndexNoPixelUses",
                  Header(2, 1, kFour) + Image(0, 0, 2, 1) + Control(1, 0, 3) + Image(0, 0, 2, 1) +
                      kTrailer,
                  true},
        AlphaCase{"NoGlobalTable", Header(2, 1) + Image(0, 0, 2, 1, 0, kFour) + kTrailer, true},
        AlphaCase{
            "AFrameBeforeTheLastCleared",
            Header(2, 1, kFour) + Control(2) + Image(0, 0, 1, 1) + Image(1, 0, 1, 1) + kTrailer,
            true},
        AlphaCase{
            "OnlyTheLastFrameCleared",
            Header(2, 1, kFour) + Image(0, 0, 2, 1) + Control(2) + Image(1, 0, 1, 1) + kTrailer,
            false}),
    [](const auto& info) { return std::string(info.param.name); });

struct PaletteCase {
  const char* name;
  std::string file;
  std::vector<uint32_t> palette;
};

void PrintTo(const PaletteCase& c, std::ostream* out) {
  *out << c.name;
}

class GifFilePaletteTest : public ::testing::TestWithParam<PaletteCase> {};

std::vector<uint32_t> Opaque(std::vector<uint32_t> colours) {
  for (uint32_t& colour : colours)
    colour |= 0xFF000000;
  return colours;
}

// The palette every pixel of every frame takes its colour from, in the file's order, the
// transparent index's entry composited onto the background, white here; none where the
// frames' colours come from more than one palette or pixels may be transparent without an
// entry to show it.
TEST_P(GifFilePaletteTest, IsTheOneTableEveryPixelTakesItsColourFrom) {
  TempDir dir;
  TGifImage picture(TCanvas::kSize);
  picture.LoadFromFile(Written(dir, GetParam().file));
  EXPECT_EQ(picture.FilePalette(), GetParam().palette);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GifFilePaletteTest,
    ::testing::Values(
        PaletteCase{"TheGlobalTable",
                    Header(2, 2, kFour) + Image(0, 0, 2, 2, 1) + Image(0, 0, 1, 1, 2) + kTrailer,
                    Opaque(kFour)},
        PaletteCase{"WithItsTransparentIndex",
                    Header(2, 2, kFour) + Control(1, 0, 2) + Image(0, 0, 2, 2) + Control(2, 0, 2) +
                        Image(0, 0, 1, 1) + kTrailer,
                    {0xFF0000FF, 0xFF00FF00, kWhite, 0xFFFFFFFF}},
        PaletteCase{
            "LocalTablesAlikeOverTheScreen",
            Header(2, 2) + Image(0, 0, 2, 2, 0, kFour) + Image(0, 0, 1, 1, 3, kFour) + kTrailer,
            Opaque(kFour)},
        PaletteCase{
            "ALocalTableEqualToTheGlobal",
            Header(3, 2, kFour) + Image(0, 0, 2, 2) + Image(0, 0, 1, 1, 3, kFour) + kTrailer,
            Opaque(kFour)},
        PaletteCase{"LocalTablesAlikeShortOfTheScreenWithoutATransparentIndex",
                    Header(3, 2) + Image(0, 0, 2, 2, 0, kFour) + kTrailer,
                    {}},
        PaletteCase{"TheGlobalBackgroundBesideLocalTables",
                    Header(3, 2, kFour) + Image(0, 0, 2, 2, 0, kOther) + kTrailer,
                    {}},
        PaletteCase{
            "TablesThatDiffer",
            Header(2, 2, kFour) + Image(0, 0, 2, 2) + Image(0, 0, 1, 1, 0, kOther) + kTrailer,
            {}},
        PaletteCase{"TransparentIndicesThatDiffer",
                    Header(2, 2, kFour) + Control(1, 0, 1) + Image(0, 0, 2, 2) + Control(1, 0, 2) +
                        Image(0, 0, 1, 1) + kTrailer,
                    {}},
        PaletteCase{"ATransparentIndexOnOneFrameOnly",
                    Header(2, 2, kFour) + Control(1, 0, 1) + Image(0, 0, 2, 2) +
                        Image(0, 0, 1, 1, 1) + kTrailer,
                    {}},
        PaletteCase{
            "AreasClearedWithoutATransparentIndex",
            Header(2, 2, kFour) + Control(2) + Image(0, 0, 2, 2) + Image(0, 0, 1, 1) + kTrailer,
            {}},
        PaletteCase{"ATransparentIndexPastTheTable",
                    Header(2, 2, kFour) + Control(1, 0, 9) + Image(0, 0, 2, 2) + kTrailer,
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GifReaderTest, TheTransparentEntryIsTransparentBlackWithoutABackground) {
  TempDir dir;
  TGifImage picture(TCanvas::kSize, kNoBackground);
  picture.LoadFromFile(Written(dir, TransparentMiddle()));
  EXPECT_EQ(picture.FilePalette(), (std::vector<uint32_t>{0xFF0000FF, 0, 0xFFFF0000, 0xFFFFFFFF}));
}

TEST(GifReaderTest, GivesEachFramesDelayInHundredthsOfASecond) {
  TempDir dir;
  TGifImage picture(TCanvas::kSize);
  picture.LoadFromFile(Written(dir, Header(1, 1, kFour) + Control(1, 7) + Image(0, 0, 1, 1) +
                                        Image(0, 0, 1, 1) + Control(0, 65535) + Image(0, 0, 1, 1) +
                                        kTrailer));
  ASSERT_EQ(picture.FrameCount(), 3);
  EXPECT_EQ(picture.FrameDelay(0), 7);
  EXPECT_EQ(picture.FrameDelay(1), 0);
  EXPECT_EQ(picture.FrameDelay(2), 65535);
  EXPECT_THROW(picture.FrameDelay(3), std::out_of_range);
  CollectedRows rows(1);
  EXPECT_THROW(picture.ReadFrameRows(-1, rows), std::out_of_range);
  EXPECT_THROW(picture.ReadFrameRows(3, rows), std::out_of_range);
  EXPECT_EQ(rows.raster.height, 0);
}

// The screen stays as the last frame read left it: that frame again needs no byte of the file,
// an earlier one reads it again from the start.
TEST(GifReaderTest, KeepsTheScreenOfTheLastFrameRead) {
  TempDir dir;
  const std::string path = dir / "animation.gif";
  std::filesystem::copy_file(kFixtures + "restore_previous_interlaced.gif", path);
  TGifImage picture({16, 13});
  picture.LoadFromFile(path);
  ASSERT_EQ(picture.FrameCount(), 5);
  const Raster third = FrameRows(picture, 2, 16).raster;
  std::filesystem::resize_file(path, 0);
  EXPECT_EQ(FrameRows(picture, 2, 16).raster.colours, third.colours);
  CollectedRows rows(16);
  try {
    picture.ReadFrameRows(1, rows);
    FAIL() << "read the second frame of an empty file";
  } catch (const EGIF& error) {
    EXPECT_EQ(error.Message(), "GIF error: the file is cut short in its header");
  }
  EXPECT_EQ(rows.raster.height, 0);
}

TEST(GifReaderTest, AFailedLoadKeepsTheEarlierPicture) {
  TempDir dir;
  TGifImage picture(TCanvas::kSize);
  picture.LoadFromFile(kFixtures + "single_gif87a.gif");
  const Raster before = picture.Visible();
  EXPECT_THROW(picture.LoadFromFile(Written(dir, "GIF89a")), EGIF);
  EXPECT_THROW(picture.LoadFromFile(dir / "missing.gif"), EFOpenError);
  EXPECT_EQ(picture.Width(), 5);
  EXPECT_EQ(picture.Height(), 3);
  EXPECT_EQ(picture.Visible().colours, before.colours);
}

// Loading reads the header alone, so that a conversion can refuse the size first; the frames'
// blocks are read when the pixels are, and a failure then comes again on the next try.
TEST(GifReaderTest, LoadsFromTheHeaderAloneAndFailsEachDecode) {
  TempDir dir;
  const std::string path = Written(dir, Header(300, 200, kFour) + "garbage");
  EXPECT_EQ(PictureSize(path).width, 300);
  EXPECT_EQ(PictureSize(path).height, 200);
  TGifImage picture(TCanvas::kSize);
  picture.LoadFromFile(path);
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      picture.Visible();
      FAIL() << "decoded";
    } catch (const EGIF& error) {
      EXPECT_EQ(error.Message(),
                "GIF error: the file holds a block of unknown kind after its header");
    }
  }
}

}  // namespace
}  // namespace quillark
