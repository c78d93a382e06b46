// quillark-convert --format with the level formats, run as a process: each format's array
// against the model of the format layer's tests, with its report line, header, mask, preview
// and warnings.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/app/ConvertRun.h"
#include "tests/app/CorpusPicture.h"
#include "tests/app/RunCommand.h"
#include "tests/formats/LevelModel.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::Expected;
using testing::ModelBytes;
using testing::ModelChoice;
using testing::ModelLevels;
using testing::Picture;
using testing::ReadFile;
using testing::RunCommand;
using testing::TempDir;

// QUILLARK_CONVERT is a macro that has to expand to something a std::string can be built from. It
// goes first in every command line below, as the program to run.
const std::string kConvert = QUILLARK_CONVERT;
constexpr char kOddSize[] = "bmp/c_10x5_rgb24.bmp";  // 10 x 5: odd width, five rows
constexpr char kPhoto[] = "jpeg/c420_photo_255x255_q75.jpg";

// The array as the table's style writes it: sixteen bytes a line, "};" after the last.
std::string ArrayText(const std::string& name, const std::string& comment,
                      const std::vector<uint8_t>& bytes) {
  // Upper-case digits matter, because the text is compared with the written file character by
  // character.
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // The first line carries the array's name and the whole comment, and lines end in CR LF, so a
  // change to the comment's wording fails these tests as surely as a wrong byte does.
  std::string text = "const uint8_t " + name + "[] PROGMEM =  //" + comment + "\r\n{\r\n";
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The high nibble comes first: 0xA5 gives digit 10, 'A', then digit 5, and so "0xA5,". The
    // comma stays after the last byte too.
    text += {'0', 'x', kDigits[bytes[i] >> 4], kDigits[bytes[i] & 0xF], ','};
    // The break follows indexes 15, 31, 47 and so on. With 50 bytes, the last two share their line
    // with the closing "};"; with an exact multiple of 16, the "};" stands on a line of its own.
    if (i % 16 == 15) text += "\r\n";
  }
  return text + "};\r\n";
}

// One run and what to expect of it. The options go to the program and the model to the
// expectation, so the two must describe the same settings.
struct FormatCase {
  const char* name;
  // Used three times: as the value of --format, as the layout handed to ModelBytes, and as the
  // word that opens the table's comment.
  const char* format;
  std::vector<std::string> options;
  ModelChoice model;
  const char* picture;
  // The part of the table's comment between the format's name and the picture's size.
  const char* comment;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure, where it would otherwise dump the struct's bytes.
void PrintTo(const FormatCase& c, std::ostream* out) {
  *out << c.name;
}

class ConvertLevelsTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ConvertLevelsTest, WritesTheArrayOfTheModelsLevels) {
  const FormatCase& c = GetParam();
  TempDir dir;
  // The copy's base name decides two things checked below: the array is called pic and, as no -o
  // is given, the table is written beside the picture as pic.c.
  const std::string picture = Picture(dir, c.picture, "pic");
  std::vector<std::string> command{kConvert, "--format", c.format};
  command.insert(command.end(), c.options.begin(), c.options.end());
  command.push_back(picture);
  const auto result = RunCommand(command);
  ASSERT_EQ(result.status, 0) << result.err;
  // No case may reach the AVR warning. The largest is grey4 at 255x255: 128 bytes a row times 255
  // rows is 32640, just under the limit of 32767.
  EXPECT_EQ(result.err, "");

  const Raster expected = Expected(c.picture);
  // The model works in two steps: it first turns the picture's colours into one level a pixel,
  // then packs those levels in the layout of the format.
  const std::vector<uint8_t> bytes =
      ModelBytes(c.format, ModelLevels(expected, c.model), expected.width, expected.height);
  const std::string size = std::to_string(expected.width) + "x" + std::to_string(expected.height);
  EXPECT_EQ(
      ReadFile(dir / "pic.c"),
      ArrayText("pic", std::string(c.format) + ": " + c.comment + ", " + size + " px", bytes));
  EXPECT_EQ(result.out, picture + " -> " + (dir / "pic.c") + ": " + size + " px, " +
                            std::to_string(bytes.size()) + " bytes\n");
}

// The model's values are positional: number of levels, dithering, threshold, inversion. An
// inverted case therefore has to spell out the threshold, 128 where the command gives none. The
// level counts follow the bits a pixel: 2, 4, 16 and 256.
INSTANTIATE_TEST_SUITE_P(
    Formats, ConvertLevelsTest,
    ::testing::Values(
        FormatCase{
            "Mono", "mono", {}, {2}, kOddSize, "1 bit a pixel, most significant bit leftmost"},
        FormatCase{"MonoThresholdInverted",
                   "mono",
                   {"--threshold", "90", "--invert"},
                   {2, Dither::None, 90, true},
                   kOddSize,
                   "1 bit a pixel, most significant bit leftmost"},
        FormatCase{"XbmAtkinson",
                   "xbm",
                   {"--dither", "atkinson"},
                   {2, Dither::Atkinson},
                   kPhoto,
                   "1 bit a pixel, least significant bit leftmost"},
        FormatCase{"PagesDiffusion",
                   "pages",
                   {"--dither=diffusion", "-u"},
                   {2, Dither::Diffusion},
                   kOddSize,
                   "1 bit a pixel, pages of 8 rows, bit 0 the top row"},
        FormatCase{"PagesPhotoOrderedInverted",
                   "pages",
                   {"--dither=ordered", "--invert"},
                   {2, Dither::Ordered, 128, true},
                   kPhoto,
                   "1 bit a pixel, pages of 8 rows, bit 0 the top row"},
        FormatCase{"Grey2Ordered",
                   "grey2",
                   {"--dither", "ordered"},
                   {4, Dither::Ordered},
                   kOddSize,
                   "2 bits a pixel, leftmost pixel in the top bits"},
        FormatCase{"Grey4DiffusionInverted",
                   "grey4",
                   {"--dither", "diffusion", "--invert"},
                   {16, Dither::Diffusion, 128, true},
                   kPhoto,
                   "4 bits a pixel, leftmost pixel in the high nibble"},
        FormatCase{"Grey8", "grey8", {}, {256}, kOddSize, "1 byte a pixel"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConvertLevelsCommandTest, UncompressedChangesNothing) {
  TempDir dir;
  const std::string picture = Picture(dir, kOddSize, "pic");
  // The array takes its name from the picture and not from the -o file, so the two tables can be
  // compared as whole files.
  ASSERT_EQ(RunCommand({kConvert, "--format=grey4", "-o", dir / "a.c", picture}).status, 0);
  ASSERT_EQ(RunCommand({kConvert, "--format=grey4", "-u", "-o", dir / "b.c", picture}).status, 0);
  EXPECT_EQ(ReadFile(dir / "a.c"), ReadFile(dir / "b.c"));
}

// The table includes its header; the mask after it is the one an RGB565 table gets.
TEST(ConvertLevelsCommandTest, HeaderAndMask) {
  TempDir dir;
  const std::string picture = Picture(dir, "png/q_alpha_ramp.png", "ramp");
  // The same -n p is given to both runs of this test, because the mask's name derives from it and
  // the two mask texts are compared literally.
  const auto levels = RunCommand(
      {kConvert, "--format=pages", "--header", "--mask", "-n", "p", "-o", dir / "p.c", picture});
  ASSERT_EQ(levels.status, 0) << levels.err;
  // Pages hold 64 bytes for every 8 rows, so 32 rows take 4 * 64 = 256 bytes. The mask comes to
  // the same count, at one bit for each of the 2048 pixels.
  EXPECT_EQ(levels.out, picture + " -> " + (dir / "p.c") + ", " + (dir / "p.h") +
                            ": 64x32 px, 256 bytes, 256 mask bytes\n");
  ASSERT_EQ(RunCommand({kConvert, "--mask", "-n", "p", "-o", dir / "rgb.c", picture}).status, 0);
  const std::string table = ReadFile(dir / "p.c"), rgb = ReadFile(dir / "rgb.c");
  ASSERT_TRUE(table.starts_with("#include \"p.h\"\r\nconst uint8_t p[] PROGMEM =  //pages: "))
      << table;
  const std::string mask = "\r\nconst uint8_t p_mask[]";
  // Both searches must succeed before the substr calls below, which throw std::out_of_range when
  // given npos.
  ASSERT_NE(rgb.find(mask), std::string::npos);
  ASSERT_NE(table.find(mask), std::string::npos);
  // The comparison runs from the mask's declaration to the end of the file, so nothing may differ
  // after the mask either.
  EXPECT_EQ(table.substr(table.find(mask)), rgb.substr(rgb.find(mask)));
  const std::string header = ReadFile(dir / "p.h");
  // The stride equals the width here because a byte of this format covers one column of eight
  // rows.
  EXPECT_NE(header.find("#define P_WIDTH 64\r\n#define P_HEIGHT 32\r\n#define P_BYTES 256\r\n"
                        "#define P_STRIDE 64\r\n#define P_FORMAT QUILLARK_FORMAT_PAGES\r\n"),
            std::string::npos)
      << header;
  EXPECT_NE(header.find("extern const uint8_t p[P_BYTES] PROGMEM;\r\n"
                        "extern const uint8_t p_mask["),
            std::string::npos)
      << header;
}

// Each level as its grey, the inversion undone, as the picture looked.
TEST(ConvertLevelsCommandTest, PreviewShowsTheLevelsAsGreys) {
  TempDir dir;
  const std::string picture = Picture(dir, kPhoto, "pic");
  const auto result = RunCommand(
      {kConvert, "--format=grey2", "--dither=atkinson", "--invert", "--preview", picture});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, picture + " -> " + (dir / "pic.c") + ", " + (dir / "pic-preview.png") +
                            ": 255x255 px, 16320 bytes\n");
  const Raster expected = Expected(kPhoto);
  // The model is left uninverted although the run inverts, since the preview is expected to undo
  // the inversion.
  const std::vector<int> levels = ModelLevels(expected, {4, Dither::Atkinson});
  const Raster preview = testing::ReadPng(dir / "pic-preview.png");
  ASSERT_EQ(preview.width, 255);
  ASSERT_EQ(preview.height, 255);
  for (size_t i = 0; i < levels.size(); ++i) {
    // Four levels spread evenly over a byte: 255 / 3 = 85, so levels 0 to 3 become 0, 85, 170 and
    // 255.
    const auto grey = static_cast<uint8_t>(levels[i] * 85);
    ASSERT_EQ(preview.colours[i], RGB(grey, grey, grey)) << "pixel " << i;
  }
}

// The JPEG decoder's grey levels (236 of them, as the window shows a grey picture) would be a
// dither before the format's own: a ramp's greys come through as decoded instead. (RGB565
// tables keep the decoder's levels: ConvertTableTest's GreyJpeg cases.)
TEST(ConvertLevelsCommandTest, GreyJpegIsDitheredOnce) {
  TempDir dir;
  const std::string picture = Picture(dir, "jpeg/grey_ramp_255x16.jpg", "ramp");
  ASSERT_EQ(RunCommand({kConvert, "--format=grey8", picture}).status, 0);
  std::set<int> decoderLevels;
  // Adding 117, half of 235, rounds to the nearest grey. Step 5 gives 5 and step 6 gives 7, so 6
  // is a grey the decoder's levels skip. The 236 steps give 236 different values, which leaves 20
  // that can only come from undithered decoding.
  for (int j = 0; j < 236; ++j)
    decoderLevels.insert((j * 255 + 117) / 235);
  const std::string table = ReadFile(dir / "ramp.c");
  std::set<int> others;
  // The search covers the first line's comment as well. Its size, 255x16, holds no "0x", but that
  // of a picture 10 pixels wide would be taken for a byte.
  for (size_t at = table.find("0x"); at != std::string::npos; at = table.find("0x", at + 1)) {
    const int value = std::stoi(table.substr(at + 2, 2), nullptr, 16);
    if (!decoderLevels.contains(value)) others.insert(value);
  }
  // A single value outside the decoder's levels is proof enough; which one it is depends on the
  // picture.
  EXPECT_FALSE(others.empty());
}

// A picture whose reader fails after some rows leaves the earlier table and header as they were.
TEST(ConvertLevelsCommandTest, AReaderFailingHalfwayLeavesTheEarlierFiles) {
  TempDir dir;
  const std::string whole = ReadFile(testing::kData + "/png/q_255x255.png");
  const std::string picture = dir / "cut.png";
  // A third of the file keeps the start of the PNG, so that reading begins properly and breaks off
  // later.
  testing::WriteFile(picture, whole.substr(0, whole.size() / 3));
  // These are the very paths the run would write by default, so an output opened too early would
  // show as a lost or shortened text.
  testing::WriteFile(dir / "cut.c", "earlier table");
  testing::WriteFile(dir / "cut.h", "earlier header");
  const auto result = RunCommand({kConvert, "--format=grey4", "--header", "--mask", picture});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(ReadFile(dir / "cut.c"), "earlier table");
  EXPECT_EQ(ReadFile(dir / "cut.h"), "earlier header");
}

// Only the AVR's limit on one object applies, counted in bytes; a level table is never
// compressed, so nothing is said about compression.
TEST(ConvertLevelsCommandTest, WarnsOfTablesAnAvrCannotHold) {
  TempDir dir;
  const std::string picture = Picture(dir, kPhoto, "pic");
  const auto grey = RunCommand({kConvert, "--format=grey8", picture});
  ASSERT_EQ(grey.status, 0);
  // At one byte a pixel, 255 * 255 = 65025. The warning leaves the exit status at 0, since the
  // table is still written.
  EXPECT_EQ(grey.err, "quillark-convert: " + picture +
                          ": warning: the table's 65025 bytes do not fit one object in an AVR's "
                          "program memory (avr-gcc allows at most 32767 bytes)\n");
  // The same picture at one bit a pixel takes 32 * 255 = 8160 bytes, well below the limit, so it
  // has to pass in silence.
  const auto mono = RunCommand({kConvert, "--format=mono", picture});
  ASSERT_EQ(mono.status, 0);
  EXPECT_EQ(mono.err, "");
}

}  // namespace
}  // namespace quillark
