// The PNG reader as a picture object: the background, the alpha it hands over, what it keeps
// after a failure, what a header may cost, and its messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "io/Exception.h"
#include "open/OpenPicture.h"
#include "picture/Canvas.h"
#include "png/PngError.h"
#include "png/PngImage.h"
#include "tests/png/CollectedRows.h"
#include "tests/png/PngFixture.h"
#include "tests/support/PngFile.h"
#include "tests/support/RasterDifference.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::Compressed;
using testing::IdatChunk;
using testing::IendChunk;
using testing::IhdrChunk;
using testing::PngChunk;
using testing::PngFileOf;
using testing::PngSignature;
using testing::TempDir;

const std::string kCorpus = QUILLARK_TEST_DATA "/png/";

// Rows of grey 8-bit samples, row y all of value y % 256, each with filter byte 0.
std::string GreyRows(uint32_t width, uint32_t rows) {
  std::string data;
  for (uint32_t y = 0; y < rows; ++y) {
    data += '\0';
    data.append(width, static_cast<char>(y));
  }
  return data;
}

std::string Written(const TempDir& dir, const std::string& bytes) {
  const std::string path = dir / "picture.png";
  testing::WriteFile(path, bytes);
  return path;
}

// One row of RGBA pixels (200, 100, 50) with alpha 0, 1, 128 and 255.
std::string AlphaSteps() {
  std::string row(1, '\0');
  for (const int alpha : {0, 1, 128, 255})
    row += {static_cast<char>(200), 100, 50, static_cast<char>(alpha)};
  return PngFileOf(IhdrChunk(4, 1, 8, 6), "", row);
}

TEST(PngReaderTest, CompositesEachChannelOntoTheBackground) {
  TempDir dir;
  TPngImage picture(TCanvas::kSize, RGB(10, 20, 30));
  picture.LoadFromFile(Written(dir, AlphaSteps()));
  const Raster& visible = picture.Visible();
  EXPECT_EQ(visible.colours, (std::vector<uint32_t>{RGB(10, 20, 30), RGB(11, 20, 30),
                                                    RGB(105, 60, 40), RGB(200, 100, 50)}));
  EXPECT_EQ(visible.alpha, (std::vector<uint8_t>{0, 1, 128, 255}));
}

TEST(PngReaderTest, OpensOntoTheBackgroundItIsGiven) {
  TempDir dir;
  const std::string path = Written(dir, AlphaSteps());
  const DrawnPicture drawn = OpenPicture(path, {RGB(10, 20, 30)});
  EXPECT_EQ(drawn.width, 4);
  EXPECT_EQ(drawn.height, 1);
  EXPECT_EQ(drawn.surface->ColourAt(0, 0), RGB(10, 20, 30));
  EXPECT_EQ(drawn.surface->ColourAt(2, 0), RGB(105, 60, 40));
  // Around the picture the surface stays white.
  EXPECT_EQ(drawn.surface->ColourAt(4, 0), kWhite);
  // The conversion's reader composites onto it too.
  const std::unique_ptr<TGraphic> whole = OpenForConversion(path, {4, 1}, {RGB(10, 20, 30)});
  EXPECT_EQ(whole->Visible().colours[2], RGB(105, 60, 40));
  EXPECT_EQ(whole->Visible().alpha[1], 1);
}

struct AlphaCase {
  const char* file;
  bool hasAlpha;
};

class PngAlphaTest : public ::testing::TestWithParam<AlphaCase> {};

// Alpha comes with the pictures that have transparency, and with them only.
TEST_P(PngAlphaTest, HandsOverAlphaWithTransparency) {
  const AlphaCase& c = GetParam();
  TPngImage picture{TCanvas::kSize};
  picture.LoadFromFile(kCorpus + c.file);
  const Raster& visible = picture.Visible();
  EXPECT_EQ(visible.alpha.size(), c.hasAlpha ? visible.colours.size() : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, PngAlphaTest,
    ::testing::Values(AlphaCase{"basn2c08.png", false}, AlphaCase{"basn3p04.png", false},
                      AlphaCase{"basi0g16.png", false}, AlphaCase{"basn6a08.png", true},
                      AlphaCase{"basi4a16.png", true}, AlphaCase{"tbrn2c08.png", true},
                      AlphaCase{"tp1n3p08.png", true}),
    [](const auto& info) {
      const std::string file = info.param.file;
      return file.substr(0, file.find('.'));
    });

TEST(PngReaderTest, AFailedLoadKeepsTheEarlierPicture) {
  TPngImage picture{TCanvas::kSize};
  picture.LoadFromFile(kCorpus + "basn2c08.png");
  EXPECT_THROW(picture.LoadFromFile(kCorpus + "q_empty.png"), EPNG);
  EXPECT_THROW(picture.LoadFromFile(kCorpus + "missing.png"), EFOpenError);
  EXPECT_EQ(picture.Width(), 32);
  EXPECT_EQ(picture.Height(), 32);
  EXPECT_EQ(testing::RasterDifference(picture.Visible(),
                                      testing::ReadPng(kCorpus + "expected/basn2c08.png")),
            "");
}

TEST(PngReaderTest, AFailedDecodeFailsAgain) {
  TPngImage picture{TCanvas::kSize};
  picture.LoadFromFile(kCorpus + "q_cut.png");
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      picture.Visible();
      FAIL() << "decoded";
    } catch (const EPNG& error) {
      EXPECT_EQ(error.Message(), "PNG error: the file is cut short");
    }
  }
}

// A picture whose every pass fits the budget is read to its end, so damage below the surface
// is found; of a taller one only the rows down to the surface's bottom are read.
TEST(PngReaderTest, ReadsToTheEndOnlyWhatFitsTheBudget) {
  TempDir dir;
  const std::string rows = GreyRows(1000, 300);
  const std::string shortPicture = PngSignature() + IhdrChunk(1000, 300, 8, 0) + IdatChunk(rows);
  TPngImage picture{TCanvas::kSize};
  picture.LoadFromFile(Written(dir, shortPicture));
  EXPECT_THROW(picture.Visible(), EPNG);

  // 30,000 rows of 1,000 bytes are more than the budget.
  const std::string tallPicture = PngSignature() + IhdrChunk(1000, 30000, 8, 0) + IdatChunk(rows);
  picture.LoadFromFile(Written(dir, tallPicture));
  EXPECT_EQ(picture.Width(), 1000);
  EXPECT_EQ(picture.Height(), 30000);
  const Raster& visible = picture.Visible();
  ASSERT_EQ(visible.width, TCanvas::kWidth);
  ASSERT_EQ(visible.height, TCanvas::kHeight);
  EXPECT_EQ(visible.colours.back(), RGB(254, 254, 254));
}

// Hands each row over as soon as it is decoded: the rows above damage come before the refusal.
TEST(PngReaderTest, HandsOverTheRowsAboveDamage) {
  TPngImage picture({1000, 1000});
  picture.LoadFromFile(kCorpus + "../png-cases/cut_below_the_surface_24x280.png");
  testing::CollectedRows rows(24);
  EXPECT_THROW(picture.ReadRows(rows), EPNG);
  EXPECT_EQ(rows.faults, "");
  EXPECT_GT(rows.raster.height, 200);
  EXPECT_LT(rows.raster.height, 280);
}

// Files whose pixels are those of GreyRows(2, 2), with chunks around them that the reader has
// no use for, however many or large.
struct IgnoredChunksCase {
  const char* name;
  std::string file;
};

void PrintTo(const IgnoredChunksCase& c, std::ostream* out) {
  *out << c.name;
}

std::string Repeated(const std::string& chunk, int times) {
  std::string chunks;
  for (int i = 0; i < times; ++i)
    chunks += chunk;
  return chunks;
}

const std::string kComment = PngChunk("tEXt", std::string("Comment\0x", 9));

// The grey 2 x 2 picture with `before` ahead of its image data, split in `parts`, and `after`
// behind it.
std::string Grey2x2With(const std::string& before, const std::string& after, int parts = 1) {
  const std::string data = Compressed(GreyRows(2, 2));
  std::string idat;
  const size_t part = (data.size() + parts - 1) / parts;
  for (size_t at = 0; at < data.size(); at += part)
    idat += PngChunk("IDAT", data.substr(at, part));
  return PngSignature() + IhdrChunk(2, 2, 8, 0) + before + idat + after + IendChunk();
}

class PngIgnoredChunksTest : public ::testing::TestWithParam<IgnoredChunksCase> {};

TEST_P(PngIgnoredChunksTest, ReadsThePictureAsIfTheyWereNotThere) {
  TempDir dir;
  TPngImage picture{TCanvas::kSize};
  picture.LoadFromFile(Written(dir, GetParam().file));
  EXPECT_EQ(picture.Visible().colours,
            (std::vector<uint32_t>{RGB(0, 0, 0), RGB(0, 0, 0), RGB(1, 1, 1), RGB(1, 1, 1)}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PngIgnoredChunksTest,
    ::testing::Values(
        IgnoredChunksCase{"ThousandAndOneTextChunks", Grey2x2With(Repeated(kComment, 1001), "")},
        IgnoredChunksCase{"ThousandAndOneTextChunksAfterTheImage",
                          Grey2x2With("", Repeated(kComment, 1001))},
        IgnoredChunksCase{"ThousandAndOneUnknownChunks",
                          Grey2x2With(Repeated(PngChunk("quIk", "q"), 1001), "")},
        IgnoredChunksCase{"LargeTextChunks",
                          Grey2x2With(PngChunk("tEXt", "Comment" + std::string(1, '\0') +
                                                           std::string(3 << 20, 't')) +
                                          PngChunk("tEXt", "Comment" + std::string(1, '\0') +
                                                               std::string(6 << 20, 't')),
                                      "")},
        // Image data in many chunks is no chunk to leave out, and no limit on chunks counts it.
        IgnoredChunksCase{"ImageDataInThousandsOfChunks", Grey2x2With("", "", 2000)}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture of 1, 2 or 4 bits whose palette has more entries than its depth indexes reads as
// common decoders read it: the extra entries unused, a tRNS cut to the palette's length.
struct LongPaletteCase {
  const char* name;
  int depth;
  int entries;
  int transparent;  // tRNS entries
};

void PrintTo(const LongPaletteCase& c, std::ostream* out) {
  *out << c.name;
}

class PngLongPaletteTest : public ::testing::TestWithParam<LongPaletteCase> {};

TEST_P(PngLongPaletteTest, UsesTheEntriesItsDepthIndexes) {
  const LongPaletteCase& c = GetParam();
  // Every index the depth has, once, in a row: entry i is RGB(i, 2i, 3i) of alpha 255 - 4i.
  const int width = 1 << c.depth;
  std::string palette;
  std::string trns;
  for (int i = 0; i < c.entries; ++i)
    palette += {static_cast<char>(i), static_cast<char>(2 * i), static_cast<char>(3 * i)};
  for (int i = 0; i < c.transparent; ++i)
    trns += static_cast<char>(255 - 4 * i);
  std::string row(1 + (width * c.depth + 7) / 8, '\0');
  for (int index = 0; index < width; ++index) {
    const int bit = index * c.depth;
    row[1 + bit / 8] = static_cast<char>(row[1 + bit / 8] | index << (8 - c.depth - bit % 8));
  }
  const std::string between =
      PngChunk("PLTE", palette) + (c.transparent > 0 ? PngChunk("tRNS", trns) : "");
  TempDir dir;
  TPngImage picture(TCanvas::kSize, RGB(0, 0, 0));
  picture.LoadFromFile(Written(dir, PngFileOf(IhdrChunk(width, 1, c.depth, 3), between, row)));
  const Raster& visible = picture.Visible();
  ASSERT_EQ(visible.width, width);
  for (int i = 0; i < width; ++i) {
    SCOPED_TRACE(i);
    const int alpha = c.transparent > 0 && i < std::min(c.transparent, width) ? 255 - 4 * i : 255;
    if (c.transparent > 0) {
      EXPECT_EQ(visible.alpha[i], alpha);
    }
    // Composited onto black: each channel scaled by the alpha, rounded.
    const auto over = [alpha](int channel) { return (channel * alpha + 127) / 255; };
    EXPECT_EQ(visible.colours[i], RGB(over(i), over(2 * i), over(3 * i)))
        << std::hex << visible.colours[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Palettes, PngLongPaletteTest,
                         ::testing::Values(LongPaletteCase{"OneBitThreeEntries", 1, 3, 0},
                                           LongPaletteCase{"TwoBitsFiveEntries", 2, 5, 0},
                                           LongPaletteCase{"FourBitsSeventeenEntries", 4, 17, 0},
                                           LongPaletteCase{"FourBitsAllEntries", 4, 256, 0},
                                           LongPaletteCase{"FourBitsWithLongTrns", 4, 40, 30},
                                           LongPaletteCase{"TwoBitsWithShortTrns", 2, 7, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a header costs against the reader's area: a larger area decodes more, up to a bound.
struct BudgetCase {
  const char* name;
  std::string ihdr;
  Extent area;
  std::string message;  // empty when the header loads
};

void PrintTo(const BudgetCase& c, std::ostream* out) {
  *out << c.name;
}

class PngBudgetTest : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(PngBudgetTest, LoadsWhatTheAreaAllows) {
  const BudgetCase& c = GetParam();
  TempDir dir;
  TPngImage picture(c.area);
  const std::string path = Written(dir, PngFileOf(c.ihdr, "", GreyRows(1, 1)));
  if (c.message.empty()) {
    EXPECT_NO_THROW(picture.LoadFromFile(path));
    return;
  }
  try {
    picture.LoadFromFile(path);
    FAIL() << "loaded";
  } catch (const EPNG& error) {
    EXPECT_EQ(error.Message(), "PNG error: " + c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Headers, PngBudgetTest,
    ::testing::Values(
        BudgetCase{"Rgba16Of4096x4096Whole", IhdrChunk(4096, 4096, 16, 6), {4096, 4096}, ""},
        BudgetCase{"Rgba16Of256x65535Whole", IhdrChunk(256, 65535, 16, 6), {256, 65535}, ""},
        BudgetCase{"Rgba16Of4200x4096Whole",
                   IhdrChunk(4200, 4096, 16, 6),
                   {4200, 4096},
                   "a picture of 4200x4096 px is too large: its top 4096 rows hold 132 MiB of "
                   "pixel data, more than the 129 MiB this reader decodes"},
        BudgetCase{"Rgba16Of60000x4096InA4096Area",
                   IhdrChunk(60000, 4096, 16, 6),
                   {4096, 4096},
                   "a picture of 60000x4096 px is too wide: its top 4096 rows hold 1876 MiB of "
                   "pixel data, more than the 128 MiB this reader decodes"},
        BudgetCase{
            "InterlacedOf2048x2048Whole", IhdrChunk(2048, 2048, 16, 6, true), {2048, 2048}, ""},
        BudgetCase{"InterlacedOf2600x2600Whole",
                   IhdrChunk(2600, 2600, 1, 0, true),
                   {2600, 2600},
                   "an interlaced picture of 2600x2600 px is too large: its last pass comes after "
                   "all the others, so its 33 MiB of colours would be held at once, more than the "
                   "32 MiB this reader holds; save it without interlacing"},
        BudgetCase{
            "InterlacedRgba16Of2048x2048InAPixel", IhdrChunk(2048, 2048, 16, 6, true), {1, 1}, ""},
        BudgetCase{"InterlacedRgba16Of4200x4200OnTheSurface", IhdrChunk(4200, 4200, 16, 6, true),
                   TCanvas::kSize,
                   "an interlaced picture of 4200x4200 px is too large: any part of it needs all "
                   "seven passes, 135 MiB of pixel data, more than the 129 MiB this reader "
                   "decodes; save it without interlacing"},
        BudgetCase{"InterlacedOf2600x2600OnTheSurface", IhdrChunk(2600, 2600, 1, 0, true),
                   TCanvas::kSize, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts the rows handed over and keeps the last one's first colour and whether it had alpha.
class LastRow final : public RowSink {
 public:
  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    inOrder = inOrder && y == rows++;
    first = colours[0];
    withAlpha = alpha != nullptr;
  }
  int rows = 0;
  bool inOrder = true;
  uint32_t first = 0;
  bool withAlpha = false;
};

// A picture larger than the surface's budget, its image data stored without compression, reads
// whole with an area as large as it.
TEST(PngReaderTest, ReadsALargePictureWholeWithALargeArea) {
  TempDir dir;
  constexpr int kSide = 6000;  // 34 MiB of scanlines, in a file as large
  const std::string path =
      Written(dir, PngSignature() + IhdrChunk(kSide, kSide, 8, 0) +
                       IdatChunk(GreyRows(kSide, kSide), Z_NO_COMPRESSION) + IendChunk());
  TPngImage picture({kSide, kSide});
  picture.LoadFromFile(path);
  LastRow rows;
  picture.ReadRows(rows);
  EXPECT_TRUE(rows.inOrder);
  EXPECT_EQ(rows.rows, kSide);
  EXPECT_EQ(rows.first, RGB(111, 111, 111));  // row 5999 of value 5999 % 256
  EXPECT_FALSE(rows.withAlpha);
}

struct RefusalCase {
  const char* name;
  std::string file;
  std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class PngRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Each refusal says in words what is wrong.
TEST_P(PngRefusalTest, SaysWhatIsWrong) {
  const RefusalCase& c = GetParam();
  TempDir dir;
  TPngImage picture{TCanvas::kSize};
  try {
    picture.LoadFromFile(Written(dir, c.file));
    picture.Visible();
    FAIL() << "opened";
  } catch (const EPNG& error) {
    EXPECT_EQ(error.Message(), "PNG error: " + c.message);
  }
}

const std::string kGrey2x2 = GreyRows(2, 2);

// A zlib stream whose Adler-32 checksum no longer matches its data.
std::string WithLastByteFlipped(std::string bytes) {
  bytes.back() = static_cast<char>(bytes.back() ^ 1);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, PngRefusalTest,
    ::testing::Values(
        RefusalCase{"Empty", "", "the file is empty"},
        RefusalCase{"ShortAndNotAPng", "GIF8", "invalid signature: not a PNG file"},
        RefusalCase{"Jpeg", "\xFF\xD8\xFF\xE0\0\x10JFIF", "invalid signature: not a PNG file"},
        RefusalCase{"CutInTheSignature", PngSignature().substr(0, 5), "the file is cut short"},
        RefusalCase{"CutInTheHeader", (PngSignature() + IhdrChunk(2, 2, 8, 0)).substr(0, 20),
                    "the file is cut short"},
        RefusalCase{"NoWidth", PngFileOf(IhdrChunk(0, 2, 8, 0), "", kGrey2x2),
                    "invalid image width: 0, or more than 524288 pixels"},
        RefusalCase{"TooWide", PngFileOf(IhdrChunk(524289, 1, 1, 0), "", kGrey2x2),
                    "invalid image width: 0, or more than 524288 pixels"},
        RefusalCase{"UnknownColourType", PngFileOf(IhdrChunk(2, 2, 8, 5), "", kGrey2x2),
                    "invalid color type"},
        RefusalCase{"WrongDepth", PngFileOf(IhdrChunk(2, 2, 4, 2), "", kGrey2x2),
                    "invalid bit depth"},
        RefusalCase{"NoImageData", PngSignature() + IhdrChunk(2, 2, 8, 0) + IendChunk(),
                    "invalid chunk position: a chunk out of place, or no image data"},
        RefusalCase{"DamagedHeader",
                    PngSignature() + PngChunk("IHDR", IhdrChunk(2, 2, 8, 0).substr(8, 13), 1) +
                        IdatChunk(kGrey2x2) + IendChunk(),
                    "invalid chunk checksum"},
        RefusalCase{"TooLittleImageData", PngFileOf(IhdrChunk(2, 3, 8, 0), "", kGrey2x2),
                    "the image data ends before the picture does"},
        RefusalCase{"UnknownCriticalChunk",
                    PngFileOf(IhdrChunk(2, 2, 8, 0), PngChunk("QUIK", ""), kGrey2x2),
                    "unknown critical chunk"},
        RefusalCase{"DamagedImageData",
                    PngSignature() + IhdrChunk(2, 2, 8, 0) +
                        PngChunk("IDAT", std::string("\x78\x9C\xFF\x00\x00", 5)) + IendChunk(),
                    "the compressed image data is damaged"},
        RefusalCase{"WrongImageDataChecksum",
                    PngSignature() + IhdrChunk(2, 2, 8, 0) +
                        PngChunk("IDAT", WithLastByteFlipped(Compressed(kGrey2x2))) + IendChunk(),
                    "the compressed image data is damaged"},
        RefusalCase{"DamagedLongPalette",
                    PngFileOf(IhdrChunk(2, 2, 1, 3), PngChunk("PLTE", std::string(9, 'p'), 1),
                              std::string("\0\0\0\0", 4)),
                    "invalid chunk checksum"},
        RefusalCase{"ChunkLongerThanTheFile",
                    PngSignature() + IhdrChunk(2, 2, 8, 0) + testing::BigEndian32(1u << 30) +
                        "quIk" + std::string(100, 'q'),
                    "the file is cut short"},
        // Data no picture needs costs time too.
        RefusalCase{"LongUnknownChunk",
                    PngFileOf(IhdrChunk(2, 2, 8, 0), PngChunk("quIk", std::string(33 << 20, 'q')),
                              kGrey2x2),
                    "more than 32 MiB of the file read before the picture was complete"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillark
