// quillark-convert with the transforms, run as a process: each option's main path through the
// converter (the size in the report, the table's size word, the header's macros, the preview
// and an LVGL image against a model of where each pixel comes from), the contain margins on
// the background, in the mask and in LVGL's alpha, a palette PNG's palette through the
// transforms that copy pixels, and every refusal with its exit status and nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "picture/Colour.h"
#include "tests/app/ConvertRun.h"
#include "tests/app/CorpusPicture.h"
#include "tests/app/RunCommand.h"
#include "tests/app/TableFile.h"
#include "tests/png/PngFixture.h"
#include "tests/support/ArrayValues.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::ListFolder;
using testing::ParseTable;
using testing::ReadFile;
using testing::ReadPng;
using testing::RunCommand;
using testing::TempDir;
using testing::WithoutWarnings;
using testing::WritePng;

// Built from the same macro as testing::kConvert in ConvertRun.h, which the using-declarations
// above leave out: adding it there would clash with this name.
const std::string kConvert = QUILLARK_CONVERT;

// Colours that RGB565 and the previews hold exactly, so that a preview shows them unchanged.
constexpr uint32_t kColours[] = {kBlack, kWhite, RGB(255, 0, 0), RGB(0, 0, 255)};
// Kept out of kColours, so that a green pixel in a result can come only from Framed's border or
// from a --background of #00FF00, never from the pattern.
constexpr uint32_t kGreen = RGB(0, 255, 0);

// A picture in which no two turns or mirrors look alike: 13 x 11 of the four colours.
uint32_t PatternAt(int x, int y) {
  // Both coordinates must be 0 or more, as a negative remainder would index before the array. At
  // (2, 1) the sum is 6 + 1 + 2 = 9, and 9 % 4 = 1 picks white; row 0 runs black, blue, red, white
  // and repeats. The largest picture here, 70000 x 100, keeps the sum well inside an int.
  return kColours[(x * 3 + y * y + x * y) % 4];
}

// Pixels are appended row by row from the top, which is the order Model relies on when it turns a
// coordinate into an index.
Raster PatternOf(int width, int height) {
  Raster picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      picture.colours.push_back(PatternAt(x, y));
  }
  return picture;
}

// Takes no arguments so that its address fits TransformCase::picture. The sides differ, so a turn
// that forgot to swap width and height would show in the size alone.
Raster Pattern() {
  return PatternOf(13, 11);
}

// The pattern inside a green border, 1 column to its left, 3 to its right, 2 rows above and 1
// below; the pattern has no green.
Raster Framed() {
  // 17 is 1 + 13 + 3 columns and 14 is 2 + 11 + 1 rows. The four margins differ, so a trim that
  // mixed up two sides would keep the wrong rectangle.
  Raster picture{17, 14, {}};
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 17; ++x) {
      // The bounds are half open: columns 1 to 13 and rows 2 to 12 hold the pattern's 13 x 11
      // pixels.
      const bool inside = x >= 1 && x < 14 && y >= 2 && y < 13;
      // The subtraction turns frame coordinates back into pattern coordinates: (1, 2) shows
      // PatternAt(0, 0). The Trim cases add the same 1 and 2 to go the other way.
      picture.colours.push_back(inside ? PatternAt(x - 1, y - 2) : kGreen);
    }
  }
  return picture;
}

// The pattern with each pixel made a 2 x 2 block: the box filter halves it exactly.
Raster Blocks() {
  // Twice 13 x 11. Integer division gives columns 0 and 1 the pattern's column 0, columns 2 and 3
  // its column 1, and so on, so each block averages to a colour that is already in the pattern.
  Raster picture{26, 22, {}};
  for (int y = 0; y < 22; ++y) {
    for (int x = 0; x < 26; ++x)
      picture.colours.push_back(PatternAt(x / 2, y / 2));
  }
  return picture;
}

// The smallest picture there is: turning, trimming and enlarging it all have to give red, wherever
// the last row or column is computed to be.
Raster OnePixel() {
  return {1, 1, {RGB(255, 0, 0)}};
}

// With one colour throughout, a filter whose weights add up to one gives that colour back, so the
// filters that mix pixels can be checked exactly without modelling their weights.
Raster Flat() {
  return {13, 11, std::vector<uint32_t>(13 * 11, RGB(0, 0, 255))};
}

// Where pixel (x, y) of the result comes from in the picture.
using SourceOf = std::function<std::pair<int, int>(int x, int y)>;

// Builds the expected picture by asking, for each pixel of the result, which pixel of the input it
// shows. It takes nothing from the converter, so the two can disagree. The source must stay inside
// the picture, as nothing here checks its range.
Raster Model(const Raster& picture, int width, int height, const SourceOf& source) {
  Raster result{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto [sx, sy] = source(x, y);
      // The row length is the input's width, not the result's. For the Crop case, pixel (0, 0)
      // comes from (2, 1), which is index 1 * 13 + 2 = 15. The cast makes the product a size_t
      // before it can outgrow an int.
      result.colours.push_back(picture.colours[static_cast<size_t>(sy) * picture.width + sx]);
    }
  }
  return result;
}

// One run of the options on one picture. The width and height are those of the expected result,
// after all the transforms, and source maps that result back to the input. The picture is a
// function, so its pixels are built when the test runs and not when the cases are listed.
struct TransformCase {
  const char* name;
  Raster (*picture)();
  std::vector<std::string> options;
  int width, height;
  SourceOf source;
};

// GoogleTest finds this by the type's namespace and prints the case's name in a failure instead of
// the bytes of the struct, so it has to stay in the same namespace as the type.
void PrintTo(const TransformCase& c, std::ostream* out) {
  *out << c.name;
}

// Spells a size as the converter's report does, such as "13x11 px", so that the same text serves
// for the result and for the "from" part.
std::string SizeText(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height) + " px";
}

// Joins the arguments in a fixed order: the program, the case's transforms, the outputs asked for,
// then -o and the picture. A test can thus run the same transforms twice with different outputs.
std::vector<std::string> Command(std::vector<std::string> options,
                                 const std::vector<std::string>& more, const std::string& output,
                                 const std::string& picture) {
  std::vector<std::string> command{kConvert};
  command.insert(command.end(), options.begin(), options.end());
  command.insert(command.end(), more.begin(), more.end());
  command.insert(command.end(), {"-o", output, picture});
  return command;
}

// The ARGB8888 image's pixels as colours (0x00BBGGRR), and their alpha, from the bytes of its
// data array: blue, green, red, alpha.
std::pair<std::vector<uint32_t>, std::vector<uint8_t>> Argb8888(const std::string& text) {
  // Gathers the bytes first and groups them afterwards, so how many bytes the writer puts on a
  // line does not matter.
  std::vector<uint8_t> bytes;
  // Looks for the end of the array's name, whatever comes before "_map". If there is no such
  // array, both searches give npos, the loop below does not run and the two lists come back empty,
  // which fails the caller's comparison.
  const size_t start = text.find("_map[] = {");
  const size_t end = text.find("};", start);
  // Each step moves 2 past the "0x" just read, so the same byte is not found again. The two
  // characters after it are the value: "0xFF" gives 255. The closing "};" bounds the search, so
  // numbers later in the file are not taken for pixels.
  for (size_t at = text.find("0x", start); at < end; at = text.find("0x", at + 2))
    bytes.push_back(static_cast<uint8_t>(std::stoul(text.substr(at + 2, 2), nullptr, 16)));
  std::vector<uint32_t> colours;
  std::vector<uint8_t> alpha;
  // The bound i + 3 leaves out an incomplete last group instead of reading past the end; a short
  // array then shows up as too few pixels.
  for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
    // The bytes are stored blue first, and RGB takes red first, so the order is reversed here: the
    // bytes 00 00 FF FF are an opaque red.
    colours.push_back(RGB(bytes[i + 2], bytes[i + 1], bytes[i]));
    alpha.push_back(bytes[i + 3]);
  }
  return {colours, alpha};
}

// Holds no state of its own: each case makes its own folder in the test body, so cases can run in
// any order or at the same time.
class ConvertTransformsTest : public ::testing::TestWithParam<TransformCase> {};

// The table, its header and its preview, and an LVGL image, all of the transformed picture.
TEST_P(ConvertTransformsTest, WritesTheTransformedPicture) {
  const TransformCase& c = GetParam();
  const Raster picture = c.picture();
  // Worked out before the converter runs, from the picture in memory and the case's mapping, and
  // then compared with both the preview and the LVGL image.
  const Raster expected = Model(picture, c.width, c.height, c.source);
  TempDir dir;
  const std::string path = dir / "pic.png";
  WritePng(path, picture);

  const auto table = RunCommand(Command(c.options, {"--header", "--preview"}, dir / "t.c", path));
  // Stops the case here on failure, since the reads below would have no output files to look at.
  ASSERT_EQ(table.status, 0) << table.err;
  const std::string text = ReadFile(dir / "t.c");
  // The text before the first "const " is skipped, so the parser starts at the table's
  // declaration. If no such word were there, substr would throw and the test would fail.
  const std::vector<uint16_t> words = ParseTable(text.substr(text.find("const "))).words;
  // The report names the old size only where it differs: Rotate90 gives "11x13 px from 13x11 px",
  // while Rotate180 keeps 13x11 and has no "from" part.
  const bool resized = c.width != picture.width || c.height != picture.height;
  // The / that joins the folder and a name binds tighter than +, so each path is complete before
  // it is added to the text. The order of the files is part of what is checked: table, header,
  // preview.
  EXPECT_EQ(table.out, path + " -> " + dir / "t.c" + ", " + dir / "t.h" + ", " +
                           dir / "t-preview.png" + ": " + SizeText(c.width, c.height) +
                           (resized ? " from " + SizeText(picture.width, picture.height) : "") +
                           ", " + std::to_string(words.size()) + " words\n");
  // The width is in the high byte and the height in the low one: 13 x 11 gives 0x0D0B, or 3339.
  // The largest result among the cases is 40 x 34, so each side fits its byte.
  EXPECT_EQ(words[0], c.width << 8 | c.height);
  const std::string header = ReadFile(dir / "t.h");
  // The macros take their name from the picture, pic.png, and not from the output, t.h. With the
  // line's end in the search, a width of 1 cannot match a line that says 11 or 13.
  EXPECT_NE(header.find("#define PIC_WIDTH " + std::to_string(c.width) + "\r\n"),
            std::string::npos);
  EXPECT_NE(header.find("#define PIC_HEIGHT " + std::to_string(c.height) + "\r\n"),
            std::string::npos);
  const Raster shown = ReadPng(dir / "t-preview.png");
  EXPECT_EQ(shown.width, c.width);
  EXPECT_EQ(shown.height, c.height);
  // Compared exactly and without a tolerance, which holds because the pictures use colours that
  // survive the conversion to RGB565 unchanged.
  EXPECT_EQ(shown.colours, expected.colours);

  // A second run with the same transforms, to a file of its own, shows that the image writer gets
  // the same pixels as the table writer.
  const auto image = RunCommand(
      Command(c.options, {"--lvgl", "9", "--format", "argb8888"}, dir / "image.c", path));
  ASSERT_EQ(image.status, 0) << image.err;
  const std::string descriptor = ReadFile(dir / "image.c");
  // The indent, the comma and the line's end are part of the search, so the whole line has to
  // match and not just the first digits of a larger number.
  EXPECT_NE(descriptor.find("    .w = " + std::to_string(c.width) + ",\r\n"), std::string::npos);
  EXPECT_NE(descriptor.find("    .h = " + std::to_string(c.height) + ",\r\n"), std::string::npos);
  // Only the colours are compared here; the alpha is checked where margins make it vary, in
  // ContainMarginsTest.
  EXPECT_EQ(Argb8888(descriptor).first, expected.colours);
}

INSTANTIATE_TEST_SUITE_P(Options, ConvertTransformsTest,
                         ::testing::Values(
                             TransformCase{"Crop",
                                           Pattern,
                                           {"--crop", "2,1,5x3"},
                                           5,
                                           3,
                                           [](int x, int y) {
                                             // The crop's corner is added to each coordinate: the
                                             // result's last pixel, (4, 2), comes from (6, 3).
                                             return std::pair{x + 2, y + 1};
                                           }},
                             TransformCase{"CropOfTheWholePicture",
                                           Pattern,
                                           {"--crop=0,0,13x11"},
                                           13,
                                           11,
                                           [](int x, int y) {
                                             // A rectangle that reaches every edge is still inside
                                             // the picture. This case also gives the value after
                                             // "=" instead of as an argument of its own.
                                             return std::pair{x, y};
                                           }},
                             TransformCase{"CropOfTheLastRowAndColumn",
                                           Pattern,
                                           {"--crop", "12,10,1x1"},
                                           1,
                                           1,
                                           [](int, int) {
                                             // 12 and 10 are the last column and row, so the
                                             // rectangle ends exactly at the picture's edge; one
                                             // pixel further would be refused.
                                             return std::pair{12, 10};
                                           }},
                             TransformCase{"Trim",
                                           Framed,
                                           {"--trim"},
                                           13,
                                           11,
                                           [](int x, int y) {
                                             // Only the left and top borders shift the pixels; the
                                             // right and bottom ones show in the size, 17 - 1 - 3
                                             // = 13 and 14 - 2 - 1 = 11.
                                             return std::pair{x + 1, y + 2};
                                           }},
                             TransformCase{"Rotate90",
                                           Pattern,
                                           {"--rotate", "90"},
                                           11,
                                           13,
                                           [](int x, int y) {
                                             // Clockwise, so the bottom-left pixel moves to the
                                             // top left: (0, 0) comes from (0, 10). The result's
                                             // column runs up the input's 11 rows and its row runs
                                             // along the 13 columns.
                                             return std::pair{y, 10 - x};
                                           }},
                             TransformCase{"Rotate180",
                                           Pattern,
                                           {"--rotate", "180"},
                                           13,
                                           11,
                                           [](int x, int y) {
                                             // Both axes run backwards from the last column, 12,
                                             // and the last row, 10, so (0, 0) comes from the
                                             // bottom-right corner.
                                             return std::pair{12 - x, 10 - y};
                                           }},
                             TransformCase{"Rotate270",
                                           Pattern,
                                           {"--rotate", "270"},
                                           11,
                                           13,
                                           [](int x, int y) {
                                             // The opposite turn to Rotate90: (0, 0) comes from
                                             // the top-right pixel, (12, 0), and the result's rows
                                             // run back through the columns.
                                             return std::pair{12 - y, x};
                                           }},
                             TransformCase{"FlipHorizontal",
                                           Pattern,
                                           {"--flip", "horizontal"},
                                           13,
                                           11,
                                           [](int x, int y) {
                                             // Columns run backwards and rows stay, so (0, 0)
                                             // comes from (12, 0).
                                             return std::pair{12 - x, y};
                                           }},
                             TransformCase{"FlipVertical",
                                           Pattern,
                                           {"--flip", "v"},
                                           13,
                                           11,
                                           [](int x, int y) {
                                             // Rows run backwards and columns stay. The option is
                                             // given by its short form, "v".
                                             return std::pair{x, 10 - y};
                                           }},
                             // Turned first, then mirrored: the picture transposed, whatever the
                             // options' order.
                             TransformCase{"FlipThenRotateIsRotateThenFlip",
                                           Pattern,
                                           {"--flip=h", "--rotate=90"},
                                           11,
                                           13,
                                           [](int x, int y) {
                                             // The turn alone takes (x, y) from (y, 10 - x);
                                             // mirroring the 11 columns replaces x with 10 - x,
                                             // which leaves (y, x). Mirroring first would give (12
                                             // - y, 10 - x) instead, so the case tells the two
                                             // orders apart.
                                             return std::pair{y, x};
                                           }},
                             // The crop's 5 x 3 turned to 3 x 5.
                             TransformCase{"RotateAfterTheCrop",
                                           Pattern,
                                           {"--rotate", "90", "--crop", "2,1,5x3"},
                                           3,
                                           5,
                                           [](int x, int y) {
                                             // Inside the crop the turn reads (y, 2 - x), 2 being
                                             // the crop's last row, and the corner (2, 1) is added
                                             // to that. Pixel (0, 0) comes from (2, 3), the crop's
                                             // bottom-left.
                                             return std::pair{2 + y, 1 + 2 - x};
                                           }},
                             TransformCase{"TrimThenRotate",
                                           Framed,
                                           {"--rotate", "270", "--trim"},
                                           11,
                                           13,
                                           [](int x, int y) {
                                             // The turn of Rotate270 on the trimmed 13 x 11
                                             // picture, moved by the border's 1 column and 2 rows:
                                             // (0, 0) comes from (13, 2), the pattern's top-right
                                             // pixel.
                                             return std::pair{1 + 12 - y, 2 + x};
                                           }},
                             TransformCase{"NearestEnlarging",
                                           Pattern,
                                           {"--resize", "26x22", "--filter", "nearest"},
                                           26,
                                           22,
                                           [](int x, int y) {
                                             // Both sides double exactly, so each pixel becomes a
                                             // 2 x 2 block, and columns 24 and 25 both show the
                                             // last column, 12.
                                             return std::pair{x / 2, y / 2};
                                           }},
                             // floor((x + 0.5) * 13 / 7) and floor((y + 0.5) * 11 / 6).
                             TransformCase{
                                 "NearestReducing",
                                 Pattern,
                                 {"--resize", "7x6", "--fit", "fill", "--filter", "nearest"},
                                 7,
                                 6,
                                 [](int x, int y) {
                                   // The same formula with both parts doubled, to stay in whole
                                   // numbers. Column 0 gives 13 / 14 = 0 and column 6 gives 169 /
                                   // 14 = 12, the last column; row 5 gives 121 / 12 = 10, the last
                                   // row.
                                   return std::pair{(2 * x + 1) * 13 / 14, (2 * y + 1) * 11 / 12};
                                 }},
                             TransformCase{"WidthFromTheAspectRatio",
                                           Pattern,
                                           {"--resize", "26x", "--filter", "nearest"},
                                           26,
                                           22,
                                           [](int x, int y) {
                                             // Only the width is given, so the height follows from
                                             // the picture: 26 * 11 / 13 = 22.
                                             return std::pair{x / 2, y / 2};
                                           }},
                             TransformCase{"HeightFromTheAspectRatio",
                                           Pattern,
                                           {"--resize", "x22", "--filter", "nearest"},
                                           26,
                                           22,
                                           [](int x, int y) {
                                             // Here the width follows from the height: 22 * 13 /
                                             // 11 = 26. The result is the same as when only the
                                             // width is given.
                                             return std::pair{x / 2, y / 2};
                                           }},
                             TransformCase{
                                 "FillStretches",
                                 Pattern,
                                 {"--resize", "26x11", "--fit", "fill", "--filter", "nearest"},
                                 26,
                                 11,
                                 [](int x, int y) {
                                   // Only the width doubles, so the columns are halved on the way
                                   // back and the rows are left alone.
                                   return std::pair{x / 2, y};
                                 }},
                             // Scaled as it is (its width limits), the centre 5 rows kept from
                             // floor(6 / 2) on.
                             TransformCase{
                                 "CoverCutsTheCentre",
                                 Pattern,
                                 {"--resize", "13x5", "--fit", "cover"},
                                 13,
                                 5,
                                 [](int x, int y) {
                                   // 11 - 5 = 6 rows are dropped, 3 above and 3 below, so result
                                   // rows 0 to 4 are the picture's rows 3 to 7.
                                   return std::pair{x, y + 3};
                                 }},
                             TransformCase{"BoxHalvesBlocks",
                                           Blocks,
                                           {"--resize", "13x11", "--filter", "box"},
                                           13,
                                           11,
                                           [](int x, int y) {
                                             // Names the top-left pixel of each 2 x 2 block; any
                                             // of the four would do, as they have the same colour.
                                             return std::pair{2 * x, 2 * y};
                                           }},
                             TransformCase{
                                 "LanczosKeepsOneColour",
                                 Flat,
                                 {"--resize", "5x4", "--fit", "fill"},
                                 5,
                                 4,
                                 [](int x, int y) {
                                   // Which pixel is named does not matter in a picture of one
                                   // colour, provided it exists: the result's 5 x 4 coordinates
                                   // all lie inside 13 x 11.
                                   return std::pair{x, y};
                                 }},
                             TransformCase{"BilinearEnlargesOneColour",
                                           Flat,
                                           {"--resize", "40x", "--filter", "bilinear"},
                                           40,
                                           34,
                                           [](int, int) {
                                             // The height is 40 * 11 / 13 = 33.8, rounded to 34.
                                             // The result is larger than the picture, so its own
                                             // coordinates would run outside it, and one fixed
                                             // pixel stands for them all.
                                             return std::pair{0, 0};
                                           }},
                             TransformCase{
                                 "ResizeToItsOwnSize",
                                 Pattern,
                                 {"--resize", "13x11"},
                                 13,
                                 11,
                                 [](int x, int y) {
                                   // No filter is named, so the default one is used, and at an
                                   // unchanged size it has to return each pixel exactly.
                                   return std::pair{x, y};
                                 }},
                             TransformCase{"OnePixelTurned",
                                           OnePixel,
                                           {"--rotate", "90", "--flip", "v"},
                                           1,
                                           1,
                                           [](int, int) {
                                             return std::pair{0, 0};
                                           }},
                             TransformCase{"OnePixelTrimmed",
                                           OnePixel,
                                           {"--trim"},
                                           1,
                                           1,
                                           [](int, int) {
                                             // The one pixel is all border, but a trim leaves at
                                             // least one pixel.
                                             return std::pair{0, 0};
                                           }},
                             TransformCase{"OnePixelEnlarged",
                                           OnePixel,
                                           {"--resize", "3x2", "--fit", "fill"},
                                           3,
                                           2,
                                           [](int, int) {
                                             return std::pair{0, 0};
                                           }},
                             TransformCase{"ToOnePixel",
                                           Flat,
                                           {"--resize", "1x1", "--fit", "fill", "--filter", "box"},
                                           1,
                                           1,
                                           [](int, int) {
                                             // All 143 pixels are averaged into one, which has to
                                             // be the same blue.
                                             return std::pair{0, 0};
                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture that is all border keeps its top-left pixel.
TEST(ConvertTrimTest, LeavesOnePixelOfAPictureOfOneColour) {
  // No -o is given here, so the outputs go beside the picture and take their names from it, as in
  // pic-preview.png.
  TempDir dir;
  WritePng(dir / "pic.png", Flat());
  const auto run = RunCommand({kConvert, "--trim", "--preview", dir / "pic.png"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find(": 1x1 px from 13x11 px, "), std::string::npos) << run.out;
  EXPECT_EQ(ReadPng(dir / "pic-preview.png").colours, std::vector<uint32_t>{RGB(0, 0, 255)});
}

// Contain's margins: 18 x 11 takes the picture as it is, 2 transparent columns to its left
// and 3 to its right.
class ContainMarginsTest : public ::testing::Test {
 protected:
  // Runs before each test, in a folder that belongs to that test alone, so one test's pic.c is
  // never read by another.
  void SetUp() override { WritePng(dir_ / "pic.png", Pattern()); }
  // Puts the program and the resize first and the picture last, around the test's own options. No
  // --fit is given, so these tests also rely on contain being the default.
  std::vector<std::string> Command(std::vector<std::string> options) const {
    options.insert(options.begin(), {kConvert, "--resize", "18x11"});
    options.push_back(dir_ / "pic.png");
    return options;
  }
  // The picture fills columns 2 to 14. Of the 18 - 13 = 5 spare columns the left side gets floor(5
  // / 2) = 2 and the right the other 3. The height fits exactly, so no row is a margin.
  static bool InMargin(int x) { return x < 2 || x >= 15; }

  TempDir dir_;
};

TEST_F(ContainMarginsTest, AreTheBackgroundAndClearInTheMask) {
  const auto run = RunCommand(Command({"--background", "#00FF00", "--mask", "--preview"}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find(": 18x11 px from 13x11 px, "), std::string::npos) << run.out;
  const Raster shown = ReadPng(dir_ / "pic-preview.png");
  ASSERT_EQ(shown.width, 18);
  const std::vector<uint8_t> mask =
      testing::ArrayBytes(ReadFile(dir_ / "pic.c"), "const uint8_t pic_mask[] PROGMEM =");
  // Each row of the mask starts on a new byte: 18 columns take 3 bytes, the last one with 6 unused
  // bits. The check comes first because the loop below indexes by this size.
  ASSERT_EQ(mask.size(), 3u * 11);
  for (int y = 0; y < 11; ++y) {
    for (int x = 0; x < 18; ++x) {
      SCOPED_TRACE(::testing::Message() << "pixel " << x << ", " << y);
      // Only the chosen branch is evaluated, so PatternAt is not called with the negative column
      // that x - 2 gives in the left margin.
      EXPECT_EQ(shown.colours[static_cast<size_t>(y) * 18 + x],
                InMargin(x) ? kGreen : PatternAt(x - 2, y));
      // The leftmost pixel of each byte is its highest bit: column 2 is bit 5 of byte 0, and
      // column 15 is bit 0 of byte 1. The shift happens before the &, which then keeps that one
      // bit.
      EXPECT_EQ(mask[static_cast<size_t>(y) * 3 + x / 8] >> (7 - x % 8) & 1, InMargin(x) ? 0 : 1);
    }
  }
}

// Without --background, the margins are white, as every transparent pixel is.
TEST_F(ContainMarginsTest, AreWhiteByDefault) {
  const auto run = RunCommand(Command({"--preview"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const Raster shown = ReadPng(dir_ / "pic-preview.png");
  // Columns 0 and 17 are the outer ends of the first row, one in each margin.
  EXPECT_EQ(shown.colours[0], kWhite);
  EXPECT_EQ(shown.colours[17], kWhite);
  // The picture's first pixel, which is black, so it cannot be confused with the white margin
  // beside it.
  EXPECT_EQ(shown.colours[2], PatternAt(0, 0));
}

TEST_F(ContainMarginsTest, AreTransparentInAnLvglImageWithAlpha) {
  const auto run = RunCommand(Command({"--lvgl", "9", "--format", "argb8888"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const auto [colours, alpha] = Argb8888(ReadFile(dir_ / "pic.c"));
  // One alpha value for each pixel; a wrong count stops the test before the loop can read past the
  // end.
  ASSERT_EQ(alpha.size(), 18u * 11);
  for (int y = 0; y < 11; ++y) {
    for (int x = 0; x < 18; ++x) {
      const size_t i = static_cast<size_t>(y) * 18 + x;
      EXPECT_EQ(alpha[i], InMargin(x) ? 0 : 255) << x << ", " << y;
      // The margins' colour bytes are 0 as well, not the white that the preview shows in their
      // place: with an alpha channel nothing is blended into a background.
      EXPECT_EQ(colours[i], InMargin(x) ? 0 : PatternAt(x - 2, y)) << x << ", " << y;
    }
  }
}

// A PNG of palette entries blue, red, green and an unused yellow, red appearing first.
std::string PalettePicture() {
  using testing::PaletteRgb;
  // The first index is 1 and index 3 does not occur. A palette rebuilt from the pixels in order of
  // appearance would therefore start with red and have no yellow, and could not pass for the
  // file's own.
  const std::vector<uint8_t> indices{1, 2, 1, 0, 0, 0, 2, 1, 1, 1, 0, 2};
  return testing::PalettePng(4, 2, indices,
                             {PaletteRgb{0, 0, 255}, PaletteRgb{255, 0, 0}, PaletteRgb{0, 255, 0},
                              PaletteRgb{255, 255, 0}});
}

// The flag says which of two outcomes to expect: the file's four entries in their order, or a
// palette made from the resulting pixels.
struct PaletteCase {
  const char* name;
  std::vector<std::string> options;
  bool keepsTheFilesPalette;
};

void PrintTo(const PaletteCase& c, std::ostream* out) {
  *out << c.name;
}

class TransformedPaletteTest : public ::testing::TestWithParam<PaletteCase> {};

// The file's palette, all four entries in its order, lasts through what copies pixels; a
// filter's new colours make the palette the picture's own colours, which lack the yellow.
TEST_P(TransformedPaletteTest, KeepsTheFilesPaletteWhereNoColourIsMade) {
  const PaletteCase& c = GetParam();
  TempDir dir;
  testing::WriteFile(dir / "pic.png", PalettePicture());
  std::vector<std::string> command{kConvert, "--format", "index4"};
  command.insert(command.end(), c.options.begin(), c.options.end());
  command.push_back(dir / "pic.png");
  const auto run = RunCommand(command);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<uint32_t> palette =
      testing::ArrayValues(ReadFile(dir / "pic.c"), "const uint16_t pic_palette[] PROGMEM =");
  // The four entries as RGB565, in the file's order: blue is the low 5 bits, red the high 5, green
  // the middle 6, and yellow is red and green together, 0xF800 | 0x07E0 = 0xFFE0.
  const std::vector<uint32_t> files{0x001F, 0xF800, 0x07E0, 0xFFE0};
  if (c.keepsTheFilesPalette) {
    EXPECT_EQ(palette, files);
  } else {
    // A different palette alone could be the file's entries in another order, so the next check
    // also requires that the yellow, which no pixel uses, is gone.
    EXPECT_NE(palette, files);
    EXPECT_EQ(std::count(palette.begin(), palette.end(), 0xFFE0u), 0);
  }
}

// Nearest and Lanczos resize to the same 9 x 7, so the filter alone decides between them: nearest
// repeats existing pixels and keeps the palette, while Lanczos mixes neighbours into new colours.
INSTANTIATE_TEST_SUITE_P(
    Options, TransformedPaletteTest,
    ::testing::Values(PaletteCase{"Crop", {"--crop", "1,1,2x2"}, true},
                      PaletteCase{"Trim", {"--trim"}, true},
                      PaletteCase{"Rotate", {"--rotate", "90"}, true},
                      PaletteCase{"Flip", {"--flip", "vertical"}, true},
                      PaletteCase{"Nearest", {"--resize", "9x7", "--filter", "nearest"}, true},
                      PaletteCase{"Lanczos", {"--resize", "9x7"}, false},
                      PaletteCase{"Bilinear", {"--resize", "2x", "--filter", "bilinear"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The status tells two kinds of refusal apart: 2 for a command line that is wrong by itself, and 1
// for one that fails on this particular picture. The test picks the message's prefix by it.
struct RefusalCase {
  const char* name;
  std::vector<std::string> options;
  int status;
  std::string message;  // the first line of standard error, after "quillark-convert: "
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class TransformRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Of the 13 x 11 picture, whose rows are cut short: a refusal before decoding shows no PNG
// error. Nothing is written.
TEST_P(TransformRefusalTest, RefusesAndWritesNothing) {
  const RefusalCase& c = GetParam();
  TempDir dir;
  WritePng(dir / "whole.png", Pattern());
  const std::string file = ReadFile(dir / "whole.png");
  // Removed once its bytes are in memory, so that the listing at the end of the test shows only
  // the damaged picture and whatever the converter left behind.
  std::filesystem::remove(dir / "whole.png");
  // The signature and the header chunk take the first 33 bytes of a PNG, so the size can still be
  // read, while the cut reaches past the 12-byte end chunk into the pixel data.
  testing::WriteFile(dir / "pic.png", file.substr(0, file.size() - 40));
  std::vector<std::string> command{kConvert};
  command.insert(command.end(), c.options.begin(), c.options.end());
  command.push_back(dir / "pic.png");
  const auto run = RunCommand(command);
  EXPECT_EQ(run.status, c.status);
  // An error in the command line names no file; an error about the picture names its path.
  const std::string prefix =
      c.status == 2 ? "quillark-convert: " : "quillark-convert: " + dir / "pic.png" + ": ";
  // Only the first line is compared, so further lines after it are allowed. Without a line end,
  // find gives npos and the whole text is taken.
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')), prefix + c.message);
  EXPECT_EQ(run.out, "");
  // The listing names everything in the folder, so a table, header or preview left behind half
  // written would fail this too.
  EXPECT_EQ(ListFolder(dir.path()), "pic.png\n");
}

// 5000x5000 is 25000000 pixels, over the limit by itself, so it is a status 2; "6000x" needs the
// picture to give 6000 * 11 / 13 = 5077 rows, so it is a status 1. The crop at 2147483647 checks
// that adding its width does not wrap round to a column that looks inside. "--rot=90" is a
// shortened option that counts as a second --rotate, and the message gives the full name.
INSTANTIATE_TEST_SUITE_P(
    Values, TransformRefusalTest,
    ::testing::Values(
        RefusalCase{"CropMalformed",
                    {"--crop", "1,2,3"},
                    2,
                    "invalid argument '1,2,3' for '--crop' (X,Y,WxH: a rectangle of at least 1x1 "
                    "from pixel (X, Y))"},
        RefusalCase{"CropOfNoPixels",
                    {"--crop", "0,0,0x4"},
                    2,
                    "invalid argument '0,0,0x4' for '--crop' (X,Y,WxH: a rectangle of at least "
                    "1x1 from pixel (X, Y))"},
        RefusalCase{"CropNegative",
                    {"--crop=-1,0,2x2"},
                    2,
                    "invalid argument '-1,0,2x2' for '--crop' (X,Y,WxH: a rectangle of at least "
                    "1x1 from pixel (X, Y))"},
        RefusalCase{"RotateByAnother",
                    {"--rotate", "45"},
                    2,
                    "invalid argument '45' for '--rotate' (90, 180 or 270, clockwise)"},
        RefusalCase{"FlipAnotherWay",
                    {"--flip", "diagonal"},
                    2,
                    "invalid argument 'diagonal' for '--flip' (horizontal or vertical)"},
        RefusalCase{"ResizeToNothing",
                    {"--resize", "0x5"},
                    2,
                    "invalid argument '0x5' for '--resize' (WxH, Wx or xH: each side 1 to "
                    "65535, at most 16777216 pixels)"},
        RefusalCase{"ResizePastASide",
                    {"--resize", "70000x1"},
                    2,
                    "invalid argument '70000x1' for '--resize' (WxH, Wx or xH: each side 1 to "
                    "65535, at most 16777216 pixels)"},
        RefusalCase{"ResizePastThePixels",
                    {"--resize", "5000x5000"},
                    2,
                    "invalid argument '5000x5000' for '--resize' (WxH, Wx or xH: each side 1 to "
                    "65535, at most 16777216 pixels)"},
        RefusalCase{"ResizeWithoutSides",
                    {"--resize", "x"},
                    2,
                    "invalid argument 'x' for '--resize' (WxH, Wx or xH: each side 1 to 65535, "
                    "at most 16777216 pixels)"},
        RefusalCase{"FitAnotherWay",
                    {"--resize", "5x5", "--fit", "stretch"},
                    2,
                    "invalid argument 'stretch' for '--fit' (contain, cover or fill)"},
        RefusalCase{"FilterUnknown",
                    {"--resize", "5x5", "--filter", "bicubic"},
                    2,
                    "invalid argument 'bicubic' for '--filter' (lanczos, box, bilinear or "
                    "nearest)"},
        RefusalCase{"CropTwice",
                    {"--crop", "0,0,2x2", "--crop", "0,0,2x2"},
                    2,
                    "--crop given twice: each transform is asked for once"},
        RefusalCase{"TrimTwice",
                    {"--trim", "--trim"},
                    2,
                    "--trim given twice: each transform is asked for once"},
        RefusalCase{"RotateTwice",
                    {"--rotate", "90", "--rot=90"},
                    2,
                    "--rotate given twice: each transform is asked for once"},
        RefusalCase{"FlipTwice",
                    {"--flip", "h", "--flip", "v"},
                    2,
                    "--flip given twice: each transform is asked for once"},
        RefusalCase{"ResizeTwice",
                    {"--resize", "5x5", "--resize", "6x6"},
                    2,
                    "--resize given twice: each transform is asked for once"},
        RefusalCase{"FitTwice",
                    {"--resize", "5x5", "--fit", "fill", "--fit", "fill"},
                    2,
                    "--fit given twice: each transform is asked for once"},
        RefusalCase{"FilterTwice",
                    {"--resize", "5x5", "--filter", "box", "--filter", "box"},
                    2,
                    "--filter given twice: each transform is asked for once"},
        RefusalCase{"TrimAndCrop",
                    {"--crop", "0,0,2x2", "--trim"},
                    2,
                    "--trim and --crop do not go together: a trim finds the rectangle to keep"},
        RefusalCase{"FitWithoutResize", {"--fit", "cover"}, 2, "--fit goes only with --resize"},
        RefusalCase{
            "FilterWithoutResize", {"--filter", "nearest"}, 2, "--filter goes only with --resize"},
        // Refused once the header is read, naming the picture's size.
        RefusalCase{"CropOutside",
                    {"--crop", "10,8,4x3"},
                    1,
                    "Cannot crop 4x3 px at 10,8 from a picture of 13x11 px: the rectangle must "
                    "lie wholly inside it."},
        RefusalCase{"CropPastTheLargestInt",
                    {"--crop", "2147483647,0,1x1"},
                    1,
                    "Cannot crop 1x1 px at 2147483647,0 from a picture of 13x11 px: the "
                    "rectangle must lie wholly inside it."},
        // A size the format cannot state, known from the header: before anything is decoded.
        RefusalCase{"ResizePastTheFormat",
                    {"--lvgl", "8", "--resize", "3000x10"},
                    1,
                    "Cannot convert a picture of 3000x10 px to an LVGL 8 image: its header "
                    "holds 1 to 2047 pixels in each direction."},
        RefusalCase{"WidthMakesTooManyPixels",
                    {"--resize", "6000x"},
                    1,
                    "Cannot convert a picture of 6000x5077 px: a table holds 1 to 65535 pixels "
                    "in each direction and 16777216 pixels in all."},
        // 2047 wide, the turned picture is 2419 high; unturned it would be 1732.
        RefusalCase{"TurnedPastTheFormat",
                    {"--lvgl", "8", "--rotate", "90", "--resize", "2047x"},
                    1,
                    "Cannot convert a picture of 2047x2419 px to an LVGL 8 image: its header "
                    "holds 1 to 2047 pixels in each direction."}),
    [](const auto& info) { return std::string(info.param.name); });

// The size that a trim finds is refused once the trim has found it, before anything is
// written: here the pattern's 13 x 11 inside its border, 30000 wide.
TEST(TransformRefusalTest, RefusesTheSizeATrimFindsBeforeWriting) {
  TempDir dir;
  // The picture is left whole here, unlike in the cases above, because the trim has to decode it
  // to find its border.
  WritePng(dir / "pic.png", Framed());
  const auto run = RunCommand({kConvert, "--trim", "--resize", "30000x", dir / "pic.png"});
  EXPECT_EQ(run.status, 1);
  // The height shows which size was scaled: 30000 * 11 / 13 is 25385, while the untrimmed 17 x 14
  // would give 24706.
  EXPECT_EQ(run.err, "quillark-convert: " + dir / "pic.png" +
                         ": Cannot convert a picture of 30000x25385 px: a table holds 1 to 65535 "
                         "pixels in each direction and 16777216 pixels in all.\n");
  EXPECT_EQ(ListFolder(dir.path()), "pic.png\n");
}

// A picture past a table's limits can become a table once made small; without a transform it
// is refused as before.
TEST(ConvertTransformsCommandTest, TakesAPictureLargerThanATableMadeSmaller) {
  TempDir dir;
  // 70000 columns are past the 65535 that a table holds, though the number of pixels is small, so
  // the plain run is refused for its width alone.
  Raster wide{70000, 1, std::vector<uint32_t>(70000, RGB(255, 0, 0))};
  WritePng(dir / "wide.png", wide);
  const auto refused = RunCommand({kConvert, dir / "wide.png"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("Cannot convert a picture of 70000x1 px"), std::string::npos);
  // One case shrinks the picture and the other cuts a piece out. The resize needs fill, because at
  // the picture's own proportions 700 columns would leave a hundredth of a row.
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--resize", "700x1", "--fit", "fill"},
        std::vector<std::string>{"--crop", "100,0,700x1"}}) {
    std::vector<std::string> command{kConvert, "-u"};
    command.insert(command.end(), options.begin(), options.end());
    command.push_back(dir / "wide.png");
    const auto run = RunCommand(command);
    ASSERT_EQ(run.status, 0) << run.err;
    // Warnings are let through and anything else on standard error fails the test.
    EXPECT_EQ(WithoutWarnings(run.err), "");
    EXPECT_NE(run.out.find(": 700x1 px from 70000x1 px, "), std::string::npos) << run.out;
  }
}

// A header that claims 30000 x 30000 px in a file of 66 bytes: the transforms refuse to read
// that much at once, but for a crop of the rows at its top.
TEST(ConvertTransformsCommandTest, RefusesAPictureTooLargeToTransform) {
  TempDir dir;
  const std::string picture = testing::Picture(dir, "bmp/c_30000x30000_rgb24.bmp", "huge");
  // The results asked for are small, so it is the input's 900000000 pixels that go over the limit
  // of 67108864. The second case shows that this also holds where a turn comes before the resize.
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--resize", "100x100"},
        std::vector<std::string>{"--rotate", "90", "--resize", "100x100"},
        std::vector<std::string>{"--trim"}}) {
    std::vector<std::string> command{kConvert};
    command.insert(command.end(), options.begin(), options.end());
    command.push_back(picture);
    const auto run = RunCommand(command);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quillark-convert: " + picture +
                           ": Cannot transform a picture of 30000x30000 px: crop, trim, rotate, "
                           "flip and resize take at most 67108864 pixels in all.\n");
  }
  // Checked before the crop below, which succeeds and writes its table into this same folder.
  EXPECT_EQ(ListFolder(dir.path()), "huge.bmp\n");
  // Needs only the first 100 rows, so the limit on the whole picture does not stop it, and the
  // report still names the full size.
  const auto cropped = RunCommand({kConvert, "--crop", "0,0,100x100", picture});
  EXPECT_EQ(cropped.status, 0) << cropped.err;
  EXPECT_NE(cropped.out.find(": 100x100 px from 30000x30000 px, "), std::string::npos);
}

// A crop that ends above the damage reads no further: the rows below are never decoded. (The
// PNG reader reads a picture of little work whole whatever it shows: this one is past that.)
TEST(ConvertTransformsCommandTest, ACropReadsNoFurtherThanItsLastRow) {
  TempDir dir;
  WritePng(dir / "whole.png", PatternOf(70000, 100));
  const std::string file = ReadFile(dir / "whole.png");
  // Half of the compressed bytes hold roughly the first half of the 100 rows, so rows 4 to 9 can
  // still be decoded and rows 90 to 95 cannot.
  testing::WriteFile(dir / "pic.png", file.substr(0, file.size() / 2));
  const auto damaged =
      RunCommand({kConvert, "--crop", "0,90,13x6", "-o", dir / "a.c", dir / "pic.png"});
  // Shows that the damage is real and is reported once the crop reaches it; without this, the
  // success below would prove little.
  EXPECT_EQ(damaged.status, 1);
  EXPECT_NE(damaged.err.find("PNG error"), std::string::npos) << damaged.err;
  const auto cropped =
      RunCommand({kConvert, "--crop", "0,4,13x6", "--preview", "-o", dir / "b.c", dir / "pic.png"});
  ASSERT_EQ(cropped.status, 0) << cropped.err;
  EXPECT_EQ(WithoutWarnings(cropped.err), "");
  // The preview is named after the output, b.c, and not after the picture. Its pixels are checked
  // as well as the status, since a reader that stopped too early could still end without an error.
  EXPECT_EQ(ReadPng(dir / "b-preview.png").colours,
            Model(PatternOf(70000, 100), 13, 6, [](int x, int y) {
              // The crop starts at column 0, so only the rows move, by 4: the result's last row,
              // 5, is the picture's row 9.
              return std::pair{x, y + 4};
            }).colours);
}

}  // namespace
}  // namespace quillark
