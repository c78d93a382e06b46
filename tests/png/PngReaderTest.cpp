// The PNG reader as a picture object: the background, the alpha it hands over, what it keeps
// after a failure, what a header may cost, and its messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/Exception.h"
#include "open/OpenPicture.h"
#include "picture/Canvas.h"
#include "png/PngError.h"
#include "png/PngImage.h"
#include "tests/png/PngFixture.h"
#include "tests/support/PngFile.h"
#include "tests/support/RasterDifference.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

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
  const DrawnPicture drawn = OpenPicture(Written(dir, AlphaSteps()), {RGB(10, 20, 30), true});
  EXPECT_EQ(drawn.width, 4);
  EXPECT_EQ(drawn.height, 1);
  EXPECT_EQ(drawn.surface->ColourAt(0, 0), RGB(10, 20, 30));
  EXPECT_EQ(drawn.surface->ColourAt(2, 0), RGB(105, 60, 40));
  // Around the picture the surface stays white.
  EXPECT_EQ(drawn.surface->ColourAt(4, 0), kWhite);
  EXPECT_EQ(drawn.alpha.At(1, 0), 1);
  EXPECT_EQ(drawn.alpha.At(3, 0), 255);
  // Only kept when asked for.
  EXPECT_TRUE(OpenPicture(Written(dir, AlphaSteps()), {RGB(10, 20, 30)}).alpha.values.empty());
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
        RefusalCase{"LargeTextChunks",
                    PngFileOf(IhdrChunk(2, 2, 8, 0),
                              PngChunk("tEXt", "Comment" + std::string(1, '\0') +
                                                   std::string(3 << 20, 't')) +
                                  PngChunk("tEXt", "Comment" + std::string(1, '\0') +
                                                       std::string(6 << 20, 't')),
                              kGrey2x2),
                    "its text, colour profile and other ancillary chunks hold more than the 8 MiB "
                    "this reader keeps"},
        // Data no picture needs costs time too.
        RefusalCase{"LongUnknownChunk",
                    PngFileOf(IhdrChunk(2, 2, 8, 0), PngChunk("quIk", std::string(33 << 20, 'q')),
                              kGrey2x2),
                    "more than 32 MiB of the file read before the picture was complete"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillark
