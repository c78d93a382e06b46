// quillark-convert as users run it: the tables it writes, its report lines, its errors and
// its exit status.
#include <gtest/gtest.h>

#include <filesystem>

#include "firmware/quillark_table.h"
#include "format/PixelWord.h"
#include "tests/app/ConvertRun.h"
#include "tests/app/CorpusPicture.h"
#include "tests/app/RunCommand.h"
#include "tests/app/TableFile.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::Expected;
using testing::kConvert;
using testing::Picture;
using testing::ReadFile;
using testing::RunCommand;
using testing::TempDir;
using testing::WithoutWarnings;

// Closes the expected standard error of a command-line mistake (exit status 2). Errors about a
// single picture (exit status 1) are expected without it, so ConvertFailureTest does not append
// it.
const std::string kTryHelp = "Try 'quillark-convert --help' for more information.\n";

// What is wrong with a table written for a picture that decodes to `expected`, read back as a
// device reads it with the firmware header; empty when nothing is. Each pixel must be the
// picture's colour as a pixel word, a compressed table's runs must be as long as they can be,
// and the table must hold no word more than its pixels need.
std::string TableFault(const testing::TableFile& table, const Raster& expected) {
  quillark_reader reader;
  quillark_begin(&reader, table.words.data(), static_cast<unsigned int>(table.words.size()));
  // The size is checked first because the pixel indexes used below mean the same place in both
  // pictures only if the widths agree.
  if (reader.width != expected.width || reader.height != expected.height) {
    return "the size word says " + std::to_string(reader.width) + "x" +
           std::to_string(reader.height);
  }
  std::vector<PixelWord> pixels;
  // Starts at 1 for the size word that heads the table. An uncompressed 10x5 picture therefore
  // needs 1 + 50 = 51 words.
  size_t wordsNeeded = 1;
  if (table.compressed) {
    uint16_t colour = 0, previous = 0;
    // A count of 0 ends the loop, whether the picture is complete or the words ran out; the check
    // of the pixels left, further down, tells the two apart.
    while (const uint16_t count = quillark_next_run(&reader, &colour)) {
      // The test for an empty list is needed because previous starts at 0, which is also a real
      // pixel word: without it a table that opens with a run of colour 0 would be reported as a
      // repeat. Counts are 16 bits wide, so a picture given to this function must not hold more
      // than 65535 equal pixels in a row; 255x255 makes 65025 and fits.
      if (!pixels.empty() && colour == previous) {
        return "two runs of one colour at pixel " + std::to_string(pixels.size());
      }
      pixels.insert(pixels.end(), count, colour);
      // A lone pixel costs one word and a longer run three, whatever its length. Runs of 1, 4 and
      // 1 pixels give 1 + 1 + 3 + 1 = 6 words with the size word. Two equal neighbours count as a
      // run of three words, since the check above refuses them as two single pixels.
      wordsNeeded += count == 1 ? 1 : 3;
      previous = colour;
    }
  } else {
    // The reader's result, not the pixel's value, ends the loop, so pixels of value 0 are
    // collected like the others.
    for (uint16_t pixel = 0; quillark_next_plain(&reader, &pixel);)
      pixels.push_back(pixel);
    wordsNeeded += pixels.size();
  }
  // Has to be asked separately: the comparison below goes through the pixels that were read, and
  // wordsNeeded is counted from them too, so a table that stops early could pass both.
  if (quillark_pixels_left(&reader) != 0) {
    return std::to_string(quillark_pixels_left(&reader)) + " pixels missing";
  }
  // Both lists run row by row from the same corner, so index i in a message is column i % width of
  // row i / width.
  for (size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i] != PackPixel(expected.colours[i])) {
      return "pixel " + std::to_string(i) + " is " + std::to_string(pixels[i]) + ", not " +
             std::to_string(PackPixel(expected.colours[i]));
    }
  }
  // Catches what reading alone does not show, such as words left over after the last pixel or a
  // single pixel stored in the three-word form.
  if (table.words.size() != wordsNeeded) {
    return std::to_string(table.words.size()) + " words where " + std::to_string(wordsNeeded) +
           " hold the pixels";
  }
  return "";
}

// The report line for a picture converted into `output`, whose table has `words` words.
std::string Report(const std::string& picture, const std::string& output, const Raster& expected,
                   size_t words) {
  // The word count includes the size word, as it is the length of the whole array. For a table
  // sent to standard output the caller passes "-" as the output.
  return picture + " -> " + output + ": " + std::to_string(expected.width) + "x" +
         std::to_string(expected.height) + " px, " + std::to_string(words) + " words\n";
}

// One picture converted with default options, or with -u when compressed is false. The picture is
// a path within the corpus, used both to place the file in the test's folder and to get the pixels
// it should decode to.
struct TableCase {
  const char* name;
  const char* picture;
  bool compressed;
};

// GoogleTest finds this overload through the argument's type, so it must stay in the same
// namespace as the struct. Without it a failing case would be shown as the raw bytes of the
// struct.
void PrintTo(const TableCase& c, std::ostream* out) {
  *out << c.name;
}

class ConvertTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(ConvertTableTest, WritesTheTableBesideThePicture) {
  const TableCase& c = GetParam();
  TempDir dir;
  // The last argument is the file's name without its extension. Both the table's file name, pic.c,
  // and the array name checked below follow from it.
  const std::string picture = Picture(dir, c.picture, "pic");
  std::vector<std::string> command{kConvert, picture};
  // Goes in right after the program's name, so the option stands before the picture;
  // OptionsMayFollowThePictures covers the other order.
  if (!c.compressed) command.insert(command.begin() + 1, "-u");
  const auto result = RunCommand(command);

  const Raster expected = Expected(c.picture);
  const testing::TableFile table = testing::ParseTable(ReadFile(dir / "pic.c"));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(WithoutWarnings(result.err), "");
  // The count comes from the table as parsed, so this line checks that the report agrees with the
  // file. Whether that count is right for the picture is left to TableFault.
  EXPECT_EQ(result.out, Report(picture, dir / "pic.c", expected, table.words.size()));
  EXPECT_EQ(table.arrayName, "pic");
  EXPECT_EQ(table.compressed, c.compressed);
  EXPECT_EQ(TableFault(table, expected), "");
}

// The function at the end makes each case's name part of its test's name. GoogleTest requires
// these to be unique within the suite and without spaces or punctuation, which new cases must
// respect.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ConvertTableTest,
    ::testing::Values(TableCase{"Small", "bmp/c_10x5_rgb24.bmp", true},
                      TableCase{"SmallUncompressed", "bmp/c_10x5_rgb24.bmp", false},
                      TableCase{"Rle4", "bmp/g_pal4rle.bmp", true},
                      TableCase{"CoreHeader", "bmp/c_core_pal1.bmp", false},
                      // Rows 240 to 254 come from the picture, not from beyond the preview.
                      TableCase{"TallestUncompressed", "bmp/c_255x255_rgb24.bmp", false},
                      TableCase{"Tall", "bmp/c_200x250_rgb24.bmp", true},
                      TableCase{"Jpeg", "jpeg/c420_photo_255x255_q75.jpg", true},
                      TableCase{"GreyJpegUncompressed", "jpeg/grey_ramp_255x16.jpg", false},
                      // Composited onto white.
                      TableCase{"PngWithAlpha", "png/q_alpha_ramp.png", true},
                      TableCase{"PngPaletteUncompressed", "png/q_palette_trns.png", false},
                      TableCase{"LargestPng", "png/q_255x255.png", true}),
    [](const auto& info) { return std::string(info.param.name); });

// One set of options applied to the same small picture. In the options, OUT stands for the full
// path of output; cases without OUT expect the table at the default place, so there output must
// name the file derived from the picture.
struct OptionCase {
  const char* name;
  std::vector<std::string> options;
  const char* output;  // relative to the picture's folder
  const char* arrayName;
  bool compressed;
};

void PrintTo(const OptionCase& c, std::ostream* out) {
  *out << c.name;
}

class ConvertOptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(ConvertOptionTest, NameOutputAndCompression) {
  const OptionCase& c = GetParam();
  TempDir dir;
  // The name holds a space and a hyphen, which a C identifier cannot. The default table file keeps
  // them (my photo-2.c), while the default array name has an underscore for each (my_photo_2).
  const std::string picture = Picture(dir, "bmp/c_10x5_rgb24.bmp", "my photo-2");
  std::vector<std::string> command{kConvert};
  // Taken by value because the placeholder is replaced in it, while the case itself is const.
  for (std::string option : c.options) {
    // Searches inside the option, so both a separate OUT and the end of --output=OUT become the
    // path. The search is case-sensitive and leaves the lower-case "out" of --output alone.
    if (const size_t at = option.find("OUT"); at != std::string::npos) {
      option.replace(at, 3, dir / c.output);
    }
    command.push_back(option);
  }
  command.push_back(picture);
  const auto result = RunCommand(command);

  const Raster expected = Expected("bmp/c_10x5_rgb24.bmp");
  const testing::TableFile table = testing::ParseTable(ReadFile(dir / c.output));
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, Report(picture, dir / c.output, expected, table.words.size()));
  EXPECT_EQ(table.arrayName, c.arrayName);
  EXPECT_EQ(table.compressed, c.compressed);
  EXPECT_EQ(TableFault(table, expected), "");
}

// Shortened options work while they fit one option only: --unc, --na and --o each do. In -unlogo
// the u is a flag, and n takes the rest of the word, "logo", as its value.
INSTANTIATE_TEST_SUITE_P(
    Options, ConvertOptionTest,
    ::testing::Values(
        OptionCase{"Defaults", {}, "my photo-2.c", "my_photo_2", true},
        OptionCase{"ShortOptions", {"-u", "-n", "logo", "-o", "OUT"}, "out.h", "logo", false},
        OptionCase{"LongOptions",
                   {"--uncompressed", "--name", "logo", "--output", "OUT"},
                   "out.h",
                   "logo",
                   false},
        OptionCase{"LongOptionsWithValues", {"--name=a_b", "--output=OUT"}, "out.h", "a_b", true},
        OptionCase{
            "ShortenedLongOptions", {"--unc", "--na", "logo", "--o=OUT"}, "out.h", "logo", false},
        OptionCase{"Clustered", {"-unlogo"}, "my photo-2.c", "logo", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConvertCommandTest, OptionsMayFollowThePictures) {
  TempDir dir;
  const std::string picture = Picture(dir, "bmp/c_10x5_rgb24.bmp", "c_10x5_rgb24");
  const auto result = RunCommand({kConvert, picture, "-u"});
  EXPECT_EQ(result.status, 0);
  // 55 is the length of the expected text, so the two must change together. The word Uncompressed
  // in it shows that -u took effect although it came after the picture.
  EXPECT_EQ(ReadFile(dir / "c_10x5_rgb24.c").substr(0, 55),
            "const uint16_t c_10x5_rgb24[] PROGMEM =  //Uncompressed");
}

TEST(ConvertCommandTest, DoubleDashEndsTheOptions) {
  TempDir dir;
  const std::string picture = Picture(dir, "bmp/c_10x5_rgb24.bmp", "-u");
  const auto result = RunCommand({kConvert, "--", picture});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(std::filesystem::exists(dir / "-u.c"));
}

TEST(ConvertCommandTest, StandardOutputTakesTheTableAndStandardErrorTheReport) {
  TempDir dir;
  const std::string picture = Picture(dir, "bmp/c_10x5_rgb24.bmp", "pic");
  const auto result = RunCommand({kConvert, "-o", "-", picture});
  const Raster expected = Expected("bmp/c_10x5_rgb24.bmp");
  const testing::TableFile table = testing::ParseTable(result.out);
  EXPECT_EQ(result.status, 0);
  // The array is still named after the picture, as "-" offers no name to use.
  EXPECT_EQ(table.arrayName, "pic");
  EXPECT_TRUE(table.compressed);
  EXPECT_EQ(TableFault(table, expected), "");
  // The report moves to standard error here so that standard output holds the table alone and can
  // be fed straight to a compiler or another program.
  EXPECT_EQ(WithoutWarnings(result.err), Report(picture, "-", expected, table.words.size()));
  // The picture is still the folder's sole entry, so no pic.c was written in addition to the
  // output.
  EXPECT_EQ(testing::ListFolder(dir.path()), "pic.bmp\n");
}

// One picture that cannot be converted. The message is the part that follows the program's name
// and the picture's path on the error line.
struct FailureCase {
  const char* name;
  const char* picture;  // a corpus file, or empty for a missing one
  std::string message;  // PATH stands for the picture's path
};

void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.name;
}

class ConvertFailureTest : public ::testing::TestWithParam<FailureCase> {};

// A failing picture is reported with the error box's text, the pictures around it are still
// converted, the exit status is 1 and nothing is written for it.
TEST_P(ConvertFailureTest, ReportsAndGoesOn) {
  const FailureCase& c = GetParam();
  TempDir dir;
  // Good pictures stand on both sides: the first shows that finished work is kept, the last that
  // the loop goes on after an error.
  const std::string before = Picture(dir, "bmp/c_10x5_rgb24.bmp", "before");
  // For the empty name the path is formed but no file is created there, which gives the
  // missing-file case.
  const std::string failing =
      *c.picture == '\0' ? dir / "failing.bmp" : Picture(dir, c.picture, "failing");
  const std::string after = Picture(dir, "bmp/c_core_pal1.bmp", "after");
  const auto result = RunCommand({kConvert, before, failing, after});

  std::string message = c.message;
  // A message that quotes the path ends up with it twice on the line, once in the common prefix
  // and once inside the text. Messages without PATH pass through unchanged.
  if (const size_t at = message.find("PATH"); at != std::string::npos) {
    message.replace(at, 4, failing);
  }
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(WithoutWarnings(result.err), "quillark-convert: " + failing + ": " + message + "\n");
  // Standard output must hold exactly the two good reports, in command-line order, with no trace
  // of the failing picture between them.
  EXPECT_EQ(result.out, Report(before, dir / "before.c", Expected("bmp/c_10x5_rgb24.bmp"),
                               testing::ParseTable(ReadFile(dir / "before.c")).words.size()) +
                            Report(after, dir / "after.c", Expected("bmp/c_core_pal1.bmp"),
                                   testing::ParseTable(ReadFile(dir / "after.c")).words.size()));
  EXPECT_FALSE(std::filesystem::exists(dir / "failing.c"));
}

// The size cases break different limits. 30000x30000 keeps each side under 65535 but makes
// 900000000 pixels, far over 16777216; 1x2000000000 is too tall as well as too large; 0x0 falls
// below the minimum of one pixel.
INSTANTIATE_TEST_SUITE_P(
    Failures, ConvertFailureTest,
    ::testing::Values(
        FailureCase{"Missing", "", "Cannot open file \"PATH\". No such file or directory."},
        FailureCase{"NotABitmap", "bmp/c_badsig_bm.bmp", "Bitmap image is not valid."},
        FailureCase{"CutInItsHeader", "bmp/c_trunc_infohdr.bmp", "Stream read error."},
        FailureCase{"Empty", "bmp/c_empty.bmp",
                    "Cannot convert a picture of 0x0 px: a table holds 1 to 65535 pixels in each "
                    "direction and 16777216 pixels in all."},
        FailureCase{
            "TooManyPixels", "bmp/c_30000x30000_rgb24.bmp",
            "Cannot convert a picture of 30000x30000 px: a table holds 1 to 65535 pixels in each "
            "direction and 16777216 pixels in all."},
        // The decoder's message numbers, with what they mean, and what a file of another
        // kind than its name says holds.
        FailureCase{"BitmapNamedJpeg", "jpeg/bmp_renamed.jpg",
                    "JPEG error #53: not a JPEG file; it holds a BMP picture: name it .bmp."},
        FailureCase{"PngNamedJpeg", "jpeg/png_renamed.jpg",
                    "JPEG error #53: not a JPEG file; it holds a PNG picture: name it .png."},
        FailureCase{"EmptyJpeg", "jpeg/empty.jpg", "JPEG error #42: the file is empty."},
        FailureCase{"JpegCutBeforeItsScan", "jpeg/trunc_after_sof.jpg",
                    "JPEG error #59: its frame has no scan."},
        FailureCase{"ArithmeticJpeg", "jpeg/arith_seq_grad_64x48.jpg",
                    "JPEG error #1: arithmetic coding is not supported."},
        FailureCase{"LosslessJpeg", "jpeg/lossless_sof3.jpg",
                    "JPEG error #60: its kind of JPEG (lossless or hierarchical) is not "
                    "supported."},
        FailureCase{"EmptyPng", "png/q_empty.png", "PNG error: the file is empty."},
        FailureCase{"PngCutShort", "png/q_cut.png", "PNG error: the file is cut short."},
        FailureCase{"PngDamaged", "png/xcsn0g01.png", "PNG error: invalid chunk checksum."},
        FailureCase{
            "PngTooTall", "png-cases/tall_grey8_1x2000000000.png",
            "Cannot convert a picture of 1x2000000000 px: a table holds 1 to 65535 pixels in "
            "each direction and 16777216 pixels in all."}),
    [](const auto& info) { return std::string(info.param.name); });

// One faulty command line. The message is what follows the program's name; the hint to try --help
// is added by the test.
struct UsageCase {
  const char* name;
  std::vector<std::string> arguments;  // PIC stands for a picture that exists
  std::string message;
};

void PrintTo(const UsageCase& c, std::ostream* out) {
  *out << c.name;
}

class ConvertUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(ConvertUsageTest, ExitsWithTwoAndConvertsNothing) {
  const UsageCase& c = GetParam();
  TempDir dir;
  std::vector<std::string> command{kConvert};
  for (const std::string& argument : c.arguments) {
    // Placeholders must match a whole argument here, unlike OUT in ConvertOptionTest. Pictures are
    // created only when a case names them, so that the mistake under test is the command line and
    // not a missing file.
    command.push_back(argument == "PIC"    ? Picture(dir, "bmp/c_10x5_rgb24.bmp", "pic")
                      : argument == "PIC2" ? Picture(dir, "bmp/c_core_pal1.bmp", "pic2")
                      : argument == "OUT"  ? dir / "out.c"
                                           : argument);
  }
  const auto result = RunCommand(command);
  // 2 tells a command that was refused as a whole from 1, where some picture failed but the others
  // were converted.
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "quillark-convert: " + c.message + "\n" + kTryHelp);
  // Searching for the extension covers the default outputs pic.c and pic2.c as well as out.c, so
  // even a table written before the mistake was noticed fails the test.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_NE(entry.path().extension(), ".c") << entry.path();
  }
}

// In OnlyOptions the x is the value of -n, so no picture remains. A shortened option is reported
// by its full name (--un=yes as --uncompressed), but an unknown or ambiguous one as it was typed.
// In -uxn the u is accepted and x stops the parse before n can take "logo". AtkinsonForRgb565
// gives no --format, so its message also fixes rgb565 as the default.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ConvertUsageTest,
    ::testing::Values(
        UsageCase{"NoPicture", {}, "no PICTURE given"},
        UsageCase{"OnlyOptions", {"-u", "-n", "x"}, "no PICTURE given"},
        UsageCase{"UnknownShortOption", {"-x", "PIC"}, "invalid option -- 'x'"},
        UsageCase{"UnknownLongOption", {"--fast", "PIC"}, "unrecognized option '--fast'"},
        UsageCase{"ShortOptionWithoutValue", {"PIC", "-n"}, "option requires an argument -- 'n'"},
        UsageCase{"LongOptionWithoutValue",
                  {"PIC", "--output"},
                  "option '--output' requires an argument"},
        UsageCase{"FlagWithValue",
                  {"--uncompressed=yes", "PIC"},
                  "option '--uncompressed' doesn't allow an argument"},
        UsageCase{"ShortenedFlagWithValue",
                  {"--un=yes", "PIC"},
                  "option '--uncompressed' doesn't allow an argument"},
        UsageCase{"ShortenedOptionWithoutValue",
                  {"PIC", "--out"},
                  "option '--output' requires an argument"},
        UsageCase{
            "UnknownLongOptionWithValue", {"--fast=3", "PIC"}, "unrecognized option '--fast=3'"},
        UsageCase{"AmbiguousLongOption",
                  {"--he", "PIC"},
                  "option '--he' is ambiguous; possibilities: '--header' '--help'"},
        UsageCase{"UnknownLetterInACluster", {"-uxn", "logo", "PIC"}, "invalid option -- 'x'"},
        UsageCase{"OneOutputForTwoPictures",
                  {"-o", "OUT", "PIC", "PIC2"},
                  "--output takes one PICTURE, not 2"},
        UsageCase{"StandardOutputForTwoPictures",
                  {"-o", "-", "PIC", "PIC2"},
                  "--output takes one PICTURE, not 2"},
        UsageCase{"HeaderForStandardOutput",
                  {"--header", "-o", "-", "PIC"},
                  "--header needs a file for the table, not standard output"},
        UsageCase{"UnknownDither",
                  {"--dither", "random", "PIC"},
                  "invalid argument 'random' for '--dither' (ordered, diffusion or atkinson)"},
        UsageCase{"ThresholdWithoutAOneBitFormat",
                  {"--format", "grey4", "--threshold", "100", "PIC"},
                  "--threshold goes only with --format mono, xbm or pages, not grey4"},
        UsageCase{"AtkinsonForRgb565",
                  {"--dither", "atkinson", "PIC"},
                  "--dither atkinson goes only with --format mono, xbm, pages, grey2, grey4 or "
                  "grey8, not rgb565"},
        UsageCase{
            "DitherWithoutValue", {"PIC", "--dither"}, "option '--dither' requires an argument"},
        UsageCase{"SwapBytesWithValue",
                  {"--swap-bytes=yes", "PIC"},
                  "option '--swap-bytes' doesn't allow an argument"},
        UsageCase{"PreviewForStandardOutput",
                  {"--preview", "-o", "-", "PIC"},
                  "--preview needs a file for the table, not standard output"},
        UsageCase{"ColourByName",
                  {"--background", "red", "PIC"},
                  "invalid colour 'red' for '--background': give #RRGGBB or RRGGBB"},
        UsageCase{"ColourOfThreeDigits",
                  {"--background=#FFF", "PIC"},
                  "invalid colour '#FFF' for '--background': give #RRGGBB or RRGGBB"},
        UsageCase{"ColourNotHexadecimal",
                  {"--back", "#00FG00", "PIC"},
                  "invalid colour '#00FG00' for '--background': give #RRGGBB or RRGGBB"},
        UsageCase{
            "ColourMissing", {"PIC", "--background"}, "option '--background' requires an argument"},
        UsageCase{
            "MaskWithValue", {"--mask=yes", "PIC"}, "option '--mask' doesn't allow an argument"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConvertCommandTest, HelpShowsTheCommandLine) {
  // --hel is the shortest form that works: --he also begins --header and is refused as ambiguous
  // in ConvertUsageTest. None of these commands names a picture, so help must come before the
  // check for one.
  for (const char* help : {"--help", "-h", "--hel"}) {
    const auto result = RunCommand({kConvert, help});
    EXPECT_EQ(result.status, 0) << help;
    EXPECT_EQ(result.err, "") << help;
    // Only the beginning is compared, so the text after the usage lines can change without
    // touching this test.
    EXPECT_TRUE(result.out.starts_with(
        "Usage: quillark-convert [-u|--uncompressed] [-n|--name NAME] [-o|--output PATH] "
        "[--header]\n"
        "                        [--extended] [--swap-bytes] [--dither KIND] [--format "
        "KIND]\n"
        "                        [--threshold T] [--invert] [--preview] [--background COLOUR]\n"
        "                        [--mask] [--palette PALETTE] [--lvgl VERSION]\n"
        "                        [--compress METHOD] [--depth BITS] [--binary] [--frames]\n"
        "                        [--crop AREA|--trim] [--rotate DEGREES] [--flip WAY]\n"
        "                        [--resize SIZE [--fit KIND] [--filter KIND]] PICTURE...\n"))
        << help << ": " << result.out;
  }
}

// q_alpha_ramp.png's alpha runs from 0 in its first column to 255 in its last.
TEST(ConvertCommandTest, BackgroundShowsThroughTransparentPixels) {
  TempDir dir;
  const std::string picture = Picture(dir, "png/q_alpha_ramp.png", "ramp");
  // -u gives one word a pixel, which lets the loop below find a pixel by its position: the one at
  // column x of row y is word 1 + y * 64 + x.
  ASSERT_EQ(RunCommand({kConvert, "-u", "-o", dir / "white.c", picture}).status, 0);
  const std::vector<uint16_t> onWhite = testing::ParseTable(ReadFile(dir / "white.c")).words;
  // One size word and 64x32 pixels, 2049 words. The size is asserted, not just expected, because
  // the loop indexes the words without checking.
  ASSERT_EQ(onWhite.size(), 1 + 64u * 32);
  // The two spellings cover a colour with and without the # and in upper and lower case; both must
  // give the same green.
  for (const char* option : {"--background=#00FF00", "--background=00ff00"}) {
    const auto green = RunCommand({kConvert, "-u", option, "-o", dir / "green.c", picture});
    ASSERT_EQ(green.status, 0) << green.err;
    const std::vector<uint16_t> onGreen = testing::ParseTable(ReadFile(dir / "green.c")).words;
    ASSERT_EQ(onGreen.size(), 1 + 64u * 32);
    for (size_t row = 0; row < 32; ++row) {
      // First column, alpha 0: the background alone shows. 00FF00 packs to 0x07E0, the six green
      // bits of a 5-6-5 word, and white to 0xFFFF.
      EXPECT_EQ(onGreen[1 + row * 64], 0x07E0) << option << " row " << row;
      EXPECT_EQ(onWhite[1 + row * 64], 0xFFFF) << "row " << row;
      // Word 64 + row * 64 is the row's last column, 1 + row * 64 + 63. Its alpha of 255 hides the
      // background, so both tables must agree there.
      EXPECT_EQ(onGreen[64 + row * 64], onWhite[64 + row * 64]) << option << " row " << row;
    }
  }
  ASSERT_EQ(RunCommand({kConvert, "--background", "#FFFFFF", "-u", "-o", dir / "ffffff.c", picture})
                .status,
            0);
  // White is the default background, so asking for it changes nothing. The files can match byte
  // for byte although their own names differ, because the array is named after the picture.
  EXPECT_EQ(ReadFile(dir / "ffffff.c"), ReadFile(dir / "white.c"));
}

// Opens with a line break that leaves an empty line after the table. The array name is fixed, so a
// test that uses this text must call its picture "pic".
const char kMaskHead[] =
    "\r\nconst uint8_t pic_mask[] PROGMEM =  //Mask: 1 bit a pixel, 1 = opaque\r\n{\r\n";

// The mask follows the very table written without --mask.
TEST(ConvertCommandTest, MaskFollowsTheTable) {
  TempDir dir;
  const std::string picture = Picture(dir, "png/q_alpha_ramp.png", "pic");
  const auto masked = RunCommand({kConvert, "--mask", "-o", dir / "masked.c", picture});
  ASSERT_EQ(RunCommand({kConvert, "-o", dir / "plain.c", picture}).status, 0);
  ASSERT_EQ(masked.status, 0) << masked.err;
  const std::string table = ReadFile(dir / "plain.c");
  std::string report = Report(picture, dir / "masked.c", Expected("png/q_alpha_ramp.png"),
                              testing::ParseTable(table).words.size());
  // The report ends in a line break, and inserting at size - 1 puts the mask's count just before
  // it. 64 pixels take 8 bytes, and 32 rows of them make 256.
  EXPECT_EQ(masked.out, report.insert(report.size() - 1, ", 256 mask bytes"));
  // Alpha reaches 128 in column 32: each row is four bytes of 0 bits, four of 1 bits.
  std::string mask;
  // A line of text holds 16 bytes, here two rows of 8, so the 32 rows take 16 lines.
  for (int line = 0; line < 16; ++line)
    mask += "0x00,0x00,0x00,0x00,0xFF,0xFF,0xFF,0xFF,0x00,0x00,0x00,0x00,0xFF,0xFF,0xFF,0xFF,\r\n";
  EXPECT_EQ(ReadFile(dir / "masked.c"), table + kMaskHead + mask + "};\r\n");
}

// Wider than a classic table, and not a whole number of bytes a row: each pixel's bit where its
// alpha says, each row padded with 0 bits to 38 bytes.
TEST(ConvertCommandTest, MaskOfALargePicture) {
  constexpr int kWidth = 300, kHeight = 20, kRowBytes = 38;
  TempDir dir;
  Raster picture{kWidth, kHeight, {}};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      picture.colours.push_back(RGB(static_cast<uint8_t>(x), 0, static_cast<uint8_t>(y)));
      // The cast keeps the low eight bits, so alpha climbs by 7 a pixel and wraps. In row 0
      // columns 0 to 18 stay below 128, 19 to 36 (133 to 252) reach it, and 37 is back at 3. The
      // edges fall inside bytes and shift from row to row, which a mask with misplaced bits or
      // rows would not match.
      picture.alpha.push_back(static_cast<uint8_t>(x * 7 + y * 13));
    }
  }
  testing::WritePng(dir / "pic.png", picture);
  const auto result = RunCommand({kConvert, "--mask", dir / "pic.png"});

  std::vector<uint8_t> expected(kRowBytes * kHeight, 0);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The leftmost pixel of a byte is its highest bit, and % is applied before >>. Column 19
      // sets 0x80 >> 3 = 0x10 in byte 2 of its row. Alpha 127 leaves the bit 0 and 128 sets it.
      if (picture.alpha[y * kWidth + x] >= 128) expected[y * kRowBytes + x / 8] |= 0x80 >> x % 8;
    }
  }
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(result.out.ends_with(", " + std::to_string(expected.size()) + " mask bytes\n"))
      << result.out;
  const std::string text = ReadFile(dir / "pic.c");
  const size_t head = text.find(kMaskHead);
  ASSERT_NE(head, std::string::npos);
  std::vector<uint8_t> mask;
  // Starts at the mask's heading, since the table before it has hexadecimal numbers of its own.
  // Each step of 4 passes over one "0xNN", and its two digits are read in base 16.
  for (size_t at = text.find("0x", head); at != std::string::npos; at = text.find("0x", at + 4))
    mask.push_back(static_cast<uint8_t>(std::stoi(text.substr(at + 2, 2), nullptr, 16)));
  EXPECT_EQ(mask, expected);
  // 20 rows of 38 bytes are 760, or 47 full lines of 16 and one of 8. After a part-filled line the
  // closing brace follows the last comma directly; in MaskFollowsTheTable the last line is full
  // and the brace starts a new one.
  EXPECT_TRUE(text.ends_with(",};\r\n"));
}

TEST(ConvertCommandTest, PicturesWithoutTransparencyGetAMaskOfOnes) {
  TempDir dir;
  const std::string picture = Picture(dir, "bmp/c_10x5_rgb24.bmp", "pic");
  const auto result = RunCommand({kConvert, "-u", "--mask", "-o", "-", picture});
  ASSERT_EQ(result.status, 0) << result.err;
  // 51 words are the size word and 50 pixels. The mask needs two bytes for a row of 10 pixels, so
  // five rows take 10.
  EXPECT_EQ(result.err, picture + " -> -: 10x5 px, 51 words, 10 mask bytes\n");
  // Each row is eight opaque pixels, 0xFF, then two more in the high bits of the next byte, 0xC0.
  // The six padding bits stay 0 even when the whole picture is opaque.
  EXPECT_TRUE(result.out.ends_with(std::string(kMaskHead) +
                                   "0xFF,0xC0,0xFF,0xC0,0xFF,0xC0,0xFF,0xC0,0xFF,0xC0,};\r\n"))
      << result.out;
}

TEST(ConvertCommandTest, VersionIsTheProjectVersion) {
  const auto result = RunCommand({kConvert, "--version"});
  EXPECT_EQ(result.status, 0);
  // The number is taken from QUILLARK_VERSION and not written out, so a new version needs no edit
  // here.
  EXPECT_EQ(result.out, std::string("quillark-convert ") + QUILLARK_VERSION + "\n");
}

}  // namespace
}  // namespace quillark
