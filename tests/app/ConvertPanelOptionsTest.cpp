// quillark-convert's options for the panel: --swap-bytes, --dither and --preview.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "format/Dither.h"
#include "format/PixelWord.h"
#include "tests/app/ConvertRun.h"
#include "tests/app/CorpusPicture.h"
#include "tests/app/RunCommand.h"
#include "tests/app/TableFile.h"
#include "tests/support/ExpectedWords.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/Xorshift.h"

namespace quillark {
namespace {

using testing::Expected;
using testing::ParseTable;
using testing::Picture;
using testing::ReadFile;
using testing::RunCommand;
using testing::RunLengthBody;
using testing::TempDir;
using testing::WithoutWarnings;

const std::string kConvert = QUILLARK_CONVERT;
constexpr char kGradient[] = "bmp/g_rgb24.bmp";  // 127 x 64, colour ramps
constexpr char kPhoto[] = "jpeg/c420_photo_255x255_q75.jpg";
// Wider than 255 pixels, so its width no longer fits the one byte that the classic size word has
// for it.
constexpr char kLarge[] = "bmp/c_320x240_pal4.bmp";

// The word count is that of the whole table, its size word or extended header included. The extra
// text goes between the count and the line's end.
std::string Report(const std::string& picture, const std::string& written, const Raster& expected,
                   size_t words, const std::string& more = "") {
  return picture + " -> " + written + ": " + std::to_string(expected.width) + "x" +
         std::to_string(expected.height) + " px, " + std::to_string(words) + " words" + more + "\n";
}

// The words of the table of `expected` without dithering, size word first.
std::vector<uint16_t> UnditheredWords(const Raster& expected, bool compressed) {
  // Each colour is packed by itself, with nothing carried to a neighbour, which is what makes this
  // the baseline for the cost of dithering.
  std::vector<uint16_t> pixels;
  for (const uint32_t colour : expected.colours)
    pixels.push_back(PackPixel(colour));
  std::vector<uint16_t> words = compressed ? RunLengthBody(pixels) : pixels;
  // Width goes in the high byte and height in the low one, so 127 x 64 gives 0x7F40. This holds
  // for sides up to 255; larger tables need the extended header.
  words.insert(words.begin(), static_cast<uint16_t>(expected.width << 8 | expected.height));
  return words;
}

// The parameter is whether the table is compressed; the plain case adds -u to both commands.
class SwapBytesTest : public ::testing::TestWithParam<bool> {};

// Against the same picture's table without the option; the header says the table is swapped.
TEST_P(SwapBytesTest, SwapsThePixelWordsOfTheTable) {
  const bool compressed = GetParam();
  TempDir dir;
  const std::string picture = Picture(dir, kPhoto, "pic");
  // Both runs convert the same picture and would both write pic.c, so the natural table is sent to
  // a file of its own.
  std::vector<std::string> natural{kConvert, "-o", dir / "natural.c", picture};
  std::vector<std::string> swapped{kConvert, "--swap-bytes", "--header", picture};
  if (!compressed) {
    natural.push_back("-u");
    swapped.push_back("-u");
  }
  ASSERT_EQ(RunCommand(natural).status, 0);
  const auto result = RunCommand(swapped);

  const std::vector<uint16_t> naturalWords = ParseTable(ReadFile(dir / "natural.c")).words;
  // The table opens with the include of its header.
  const std::string text = ReadFile(dir / "pic.c");
  // The text before the first "const " is skipped here because ParseTable gets the array alone.
  // The natural table was written without --header and needs no such step.
  const std::vector<uint16_t> words = ParseTable(text.substr(text.find("const "))).words;
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            Report(picture, dir / "pic.c" + ", " + dir / "pic.h", Expected(kPhoto), words.size()));
  // The helper has to know whether the words are compressed, because run counts stay in natural
  // order and only pixel words have their bytes exchanged.
  EXPECT_EQ(words, testing::PixelWordsSwapped(naturalWords, compressed));
  EXPECT_NE(ReadFile(dir / "pic.h").find("#define PIC_SWAPPED 1\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Tables, SwapBytesTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Compressed" : "Plain"; });

TEST(DitherTest, OrderedFollowsTheBayerMatrixAndReportsWhatItCost) {
  TempDir dir;
  const std::string picture = Picture(dir, kGradient, "pic");
  const auto result = RunCommand({kConvert, "--dither", "ordered", picture});

  const Raster expected = Expected(kGradient);
  // The size word of the 127 x 64 gradient: 0x7F is 127 and 0x40 is 64.
  std::vector<uint16_t> words{0x7F40};
  // Dithering comes first and run-length coding second. The runs are sought among the dithered
  // words, which is why dithering can lengthen a table.
  const std::vector<uint16_t> body = RunLengthBody(testing::OrderedPixelWords(expected));
  words.insert(words.end(), body.begin(), body.end());
  // Both sizes are made signed before subtracting, as an unsigned difference would wrap to a huge
  // number if the dithered table were the shorter one.
  const long added =
      static_cast<long>(words.size()) - static_cast<long>(UnditheredWords(expected, true).size());
  // The expected report has a literal plus sign, so it is only right for a positive cost.
  ASSERT_GT(added, 0);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, Report(picture, dir / "pic.c", expected, words.size(),
                               " (dithering: +" + std::to_string(added) + ")"));
  EXPECT_EQ(ParseTable(ReadFile(dir / "pic.c")).words, words);
}

TEST(DitherTest, DiffusionReportsWhatItCost) {
  TempDir dir;
  const std::string picture = Picture(dir, kGradient, "pic");
  const auto result = RunCommand({kConvert, "--dither=diffusion", picture});

  const Raster expected = Expected(kGradient);
  // The count is taken from the table just written, so this test checks the report's arithmetic
  // and not the diffused pixels. Those are compared word for word in LargeTableOptionsTest.
  const size_t words = ParseTable(ReadFile(dir / "pic.c")).words.size();
  const long added =
      static_cast<long>(words) - static_cast<long>(UnditheredWords(expected, true).size());
  ASSERT_GT(added, 0);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, Report(picture, dir / "pic.c", expected, words,
                               " (dithering: +" + std::to_string(added) + ")"));
}

// One word a pixel whatever the colours: there is no cost to report.
TEST(DitherTest, PlainTablesReportNoCost) {
  TempDir dir;
  const std::string picture = Picture(dir, kGradient, "pic");
  const auto result = RunCommand({kConvert, "-u", "--dither", "diffusion", picture});
  const Raster expected = Expected(kGradient);
  EXPECT_EQ(result.status, 0) << result.err;
  // 127 * 64 pixels and the size word make 8129 words, with or without dithering.
  EXPECT_EQ(result.out, Report(picture, dir / "pic.c", expected, 127 * 64 + 1));
  // The equal length says nothing about whether the option took effect, so the words themselves
  // must differ from the undithered ones.
  EXPECT_NE(ParseTable(ReadFile(dir / "pic.c")).words, UnditheredWords(expected, false));
}

// A picture wider than a classic table holds: steps 16 columns wide (runs) and every third row
// noise (single pixels), in colours whose low bits dithering has to carry.
Raster LargePicture(int width, int height) {
  testing::Xorshift random;
  Raster picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The steps stay within a byte up to a width of 320: the last step is 319 / 16 = 19, which
      // gives red 19 * 13 + 3 = 250 and blue at most 19 * 7 + 1 = 134. A wider picture would wrap
      // its red. At a height of 1 there is no noise row, only steps.
      picture.colours.push_back(y % 3 == 2 ? random.Next() & 0xFFFFFF
                                           : RGB(static_cast<uint8_t>(x / 16 * 13 + 3),
                                                 static_cast<uint8_t>(y * 255 / height),
                                                 static_cast<uint8_t>(x / 16 * 7 + y % 3)));
    }
  }
  return picture;
}

// The options drive the program, while compressed, swapped and dither drive the expectation. A new
// case has to keep the two sides in agreement.
struct LargeCase {
  const char* name;
  int width;
  int height;
  std::vector<std::string> options;
  bool compressed;
  bool swapped;
  Dither dither;
};

void PrintTo(const LargeCase& c, std::ostream* out) {
  *out << c.name;
}

class LargeTableOptionsTest : public ::testing::TestWithParam<LargeCase> {};

// The whole table against the rules: the extended header, each pixel's word as the dithering
// makes it, the runs of equal words, and the bytes of the pixel words exchanged.
TEST_P(LargeTableOptionsTest, OptionsHoldPastTheClassicSizes) {
  const LargeCase& c = GetParam();
  TempDir dir;
  // The raster is kept in memory as well as written to the PNG, so the expected words start from
  // the exact colours the program is given.
  const Raster picture = LargePicture(c.width, c.height);
  testing::WritePng(dir / "pic.png", picture);
  std::vector<std::string> command{kConvert};
  command.insert(command.end(), c.options.begin(), c.options.end());
  command.push_back(dir / "pic.png");
  const auto result = RunCommand(command);

  std::vector<uint16_t> pixels;
  // The expected pixel words are built in the order a table needs: dither, then find runs, then
  // exchange bytes.
  if (c.dither == Dither::Ordered) {
    pixels = testing::OrderedPixelWords(picture);
  } else if (c.dither == Dither::Diffusion) {
    pixels = testing::DiffusedPixelWords(picture);
  } else {
    // The 5-6-5 packing is spelled out instead of calling PackPixel, so the check does not lean on
    // the code under test. In the first row the pixel at x = 16 is (16, 0, 7): red 16 >> 3 = 2
    // lands at bit 11, blue drops to 0, and the word is 0x1000.
    for (const uint32_t colour : picture.colours)
      pixels.push_back(static_cast<uint16_t>((RedOf(colour) >> 3) << 11 |
                                             (GreenOf(colour) >> 2) << 5 | BlueOf(colour) >> 3));
  }
  // A word in front for the one that PixelWordsSwapped leaves as it is.
  std::vector<uint16_t> body{0};
  const std::vector<uint16_t> runs = c.compressed ? RunLengthBody(pixels) : pixels;
  body.insert(body.end(), runs.begin(), runs.end());
  // This comes after the runs are formed, as the helper must tell pixel words from run counts.
  if (c.swapped) body = testing::PixelWordsSwapped(body, c.compressed);
  // Bit 0 of the format word says compressed and bit 1 swapped: 0x5103 for both, 0x5102 for a
  // swapped plain table, 0x5100 for neither. Width and height then have a full word each. The
  // header is built after the swap and so keeps its natural order.
  std::vector<uint16_t> words{0x0000, static_cast<uint16_t>(0x5100 | c.compressed | c.swapped << 1),
                              static_cast<uint16_t>(c.width), static_cast<uint16_t>(c.height)};
  // Starting one past the beginning drops the word that was put in front only for the helper.
  words.insert(words.end(), body.begin() + 1, body.end());
  ASSERT_EQ(result.status, 0) << result.err;
  // Only the start of the report is compared, because a compressed dithered table may have its
  // dithering cost after the word count.
  EXPECT_TRUE(result.out.starts_with(
      dir / "pic.png -> " + dir / "pic.c: " + std::to_string(c.width) + "x" +
      std::to_string(c.height) + " px, " + std::to_string(words.size()) + " words"))
      << result.out;
  EXPECT_EQ(ParseTable(ReadFile(dir / "pic.c")).words, words);
}

// 256 x 1 is the narrowest picture past the classic limit of 255, and it shows that one side being
// too long is enough for the extended header. 320 x 240 adds many rows, so that diffusion and runs
// are tried across row ends.
INSTANTIATE_TEST_SUITE_P(
    Tables, LargeTableOptionsTest,
    ::testing::Values(
        LargeCase{"SwappedCompressed", 320, 240, {"--swap-bytes"}, true, true, Dither::None},
        LargeCase{"SwappedPlainRow", 256, 1, {"-u", "--swap-bytes"}, false, true, Dither::None},
        LargeCase{"Ordered", 320, 240, {"--dither", "ordered"}, true, false, Dither::Ordered},
        LargeCase{"DiffusedPlain",
                  320,
                  240,
                  {"-u", "--dither", "diffusion"},
                  false,
                  false,
                  Dither::Diffusion},
        LargeCase{
            "DiffusedRow", 256, 1, {"--dither", "diffusion"}, true, false, Dither::Diffusion}),
    [](const auto& info) { return std::string(info.param.name); });

// What a table shows, decoded here from its words: runs expanded, bytes swapped back, each
// channel's top bits repeated below it.
Raster Shown(const std::vector<uint16_t>& words, bool compressed, bool swapped) {
  // The extended header (0x0000, format, width, height) or the size word.
  const bool extended = words[0] == 0;
  // A first word of 0 marks the extended header, which a classic size word cannot be mistaken for,
  // since neither side of a picture is 0. The classic word is split into its bytes: 0x7F40 gives
  // 127 by 64.
  Raster shown{extended ? words[2] : words[0] >> 8, extended ? words[3] : words[0] & 0xFF, {}};
  const auto add = [&](uint16_t word, size_t count) {
    // Swapping is undone before the channels are taken apart, as their bits cross the byte
    // boundary.
    if (swapped) word = static_cast<uint16_t>(word << 8 | word >> 8);
    const int r = word >> 11, g = word >> 5 & 63, b = word & 31;
    // Repeating the top bits makes the largest value full brightness: red 31 gives 248 + 7 = 255
    // and green 63 gives 252 + 3 = 255, while 0 stays 0.
    shown.colours.insert(
        shown.colours.end(), count,
        RGB(static_cast<uint8_t>(r * 8 + r / 4), static_cast<uint8_t>(g * 4 + g / 16),
            static_cast<uint8_t>(b * 8 + b / 4)));
  };
  // Decoding starts behind the header, which is four words long when extended and one word
  // otherwise.
  for (size_t i = extended ? 4 : 1; i < words.size(); ++i) {
    // A run is its word twice and then the count of all its pixels: the words A A 5 stand for five
    // pixels of A, not seven. A word unlike its successor is one pixel. The words can be compared
    // while still swapped, as equal words stay equal.
    if (compressed && i + 2 < words.size() && words[i + 1] == words[i]) {
      add(words[i], words[i + 2]);
      // Two words are passed over here and the loop's own step takes the third, so the count is
      // not read as a pixel.
      i += 2;
    } else {
      add(words[i], 1);
    }
  }
  return shown;
}

// One run with --preview. The paths of table and preview are relative, since the folder exists
// only while the test runs.
struct PreviewCase {
  const char* name;
  const char* picture;
  std::vector<std::string> options;  // OUT stands for `table` in the picture's folder
  const char* table;                 // relative to the picture's folder
  const char* preview;
  // This and the next field tell Shown how to decode the table, so they must match the options: -u
  // clears the first and --swap-bytes sets the second.
  bool compressed;
  bool swapped;
};

void PrintTo(const PreviewCase& c, std::ostream* out) {
  *out << c.name;
}

class PreviewTest : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewTest, ShowsTheWordsOfTheTable) {
  const PreviewCase& c = GetParam();
  TempDir dir;
  // One case writes its table into this folder, which therefore has to exist before the run; the
  // other cases leave it empty.
  std::filesystem::create_directory(dir / "out");
  const std::string picture = Picture(dir, c.picture, "pic");
  std::vector<std::string> command{kConvert, "--preview"};
  // The placeholder is resolved here because the path of the temporary folder is not known when
  // the cases are listed.
  for (const std::string& option : c.options)
    command.push_back(option == "OUT" ? dir / c.table : option);
  command.push_back(picture);
  const auto result = RunCommand(command);

  const Raster expected = Expected(c.picture);
  // The table's own words are the reference for the preview. Dithered cases thus need no model of
  // the dithering: the preview is right if it shows what the table holds.
  const std::vector<uint16_t> words = ParseTable(ReadFile(dir / c.table)).words;
  EXPECT_EQ(result.status, 0) << result.err;
  // Warnings are removed before the check, so a case may warn about its table and still pass, but
  // an error may not appear.
  EXPECT_EQ(WithoutWarnings(result.err), "");
  EXPECT_TRUE(
      result.out.starts_with(picture + " -> " + dir / c.table + ", " + dir / c.preview + ": "))
      << result.out;
  // The preview's size is held against the picture and its colours against the table, so both ends
  // of the conversion are covered.
  const Raster preview = testing::ReadPng(dir / c.preview);
  EXPECT_EQ(preview.width, expected.width);
  EXPECT_EQ(preview.height, expected.height);
  EXPECT_EQ(preview.colours, Shown(words, c.compressed, c.swapped).colours);
}

// The last case shows how the preview's name is formed: only the final extension of logo.v2.h is
// replaced, which gives logo.v2-preview.png beside the table and not beside the picture.
INSTANTIATE_TEST_SUITE_P(
    Tables, PreviewTest,
    ::testing::Values(
        PreviewCase{"Compressed", kPhoto, {}, "pic.c", "pic-preview.png", true, false},
        PreviewCase{"Plain", kGradient, {"-u"}, "pic.c", "pic-preview.png", false, false},
        PreviewCase{
            "CompressedSwapped", kPhoto, {"--swap-bytes"}, "pic.c", "pic-preview.png", true, true},
        PreviewCase{"ExtendedPlain",
                    kPhoto,
                    {"--extended", "-u"},
                    "pic.c",
                    "pic-preview.png",
                    false,
                    false},
        PreviewCase{"PlainSwappedDithered",
                    kGradient,
                    {"-u", "--swap-bytes", "--dither=ordered"},
                    "pic.c",
                    "pic-preview.png",
                    false,
                    true},
        PreviewCase{"CompressedDiffused",
                    kGradient,
                    {"--dither", "diffusion"},
                    "pic.c",
                    "pic-preview.png",
                    true,
                    false},
        // Above 255 px a side: the extended header, rows past the 255th.
        PreviewCase{"Large", kLarge, {}, "pic.c", "pic-preview.png", true, false},
        PreviewCase{"BesideAnOutput",
                    kGradient,
                    {"-o", "OUT"},
                    "out/logo.v2.h",
                    "out/logo.v2-preview.png",
                    true,
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// Names only, without their folder, and sorted by the set, as the iterator's own order is
// unspecified.
std::set<std::string> Names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// The preview's file is made before the table's: a preview that cannot be made fails the
// picture before anything is written.
TEST(PreviewTest, APreviewThatCannotBeMadeFailsThePictureFirst) {
  TempDir dir;
  const std::string picture = Picture(dir, kGradient, "pic");
  // A directory in the preview's place makes the file impossible to create, without any need for
  // injected faults.
  std::filesystem::create_directory(dir / "pic-preview.png");
  const auto result = RunCommand({kConvert, "--preview", picture});

  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(WithoutWarnings(result.err), "quillark-convert: " + picture +
                                             ": Cannot write the preview \"" +
                                             dir / "pic-preview.png" + "\": File access denied.\n");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "pic-preview.png"));
  // The absence of pic.c shows that the table was not begun. The directory is still listed, so the
  // failed run did not clear it away either.
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"pic.bmp", "pic-preview.png"}));
}

// The preview is finished after the table: when it cannot be written the table is there and
// reported, the failure too, and nothing is left half-written.
TEST(PreviewTest, AFailingPreviewIsReportedAfterItsTable) {
  TempDir dir;
  const std::string picture = Picture(dir, kGradient, "pic");
  // The fault is tied to the preview's file name, so writing the table goes undisturbed and the
  // failure falls on the preview alone.
  const auto result =
      RunCommand({kConvert, "--preview", picture}, testing::WithFault("pic-preview.png", "ENOSPC"));

  const Raster expected = Expected(kGradient);
  EXPECT_EQ(result.status, 1);
  // The report names the table without the preview and comes on standard output, although the run
  // as a whole ends with status 1.
  EXPECT_EQ(result.out,
            Report(picture, dir / "pic.c", expected, UnditheredWords(expected, true).size()));
  EXPECT_EQ(WithoutWarnings(result.err), "quillark-convert: " + picture +
                                             ": Cannot write the preview \"" +
                                             dir / "pic-preview.png" + "\": I/O error 112.\n");
  EXPECT_EQ(ParseTable(ReadFile(dir / "pic.c")).words, UnditheredWords(expected, true));
  // The unfinished preview has to be gone, while the finished table stays.
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"pic.bmp", "pic.c"}));
}

TEST(PreviewTest, RefusesToOverwriteThePicture) {
  TempDir dir;
  const std::string picture = Picture(dir, kGradient, "pic");
  // With -o out.c the preview would be out-preview.png, here a link to the picture. The names
  // differ, so the clash shows only if the program looks at which file a path leads to.
  std::filesystem::create_symlink(picture, dir / "out-preview.png");
  const std::string before = ReadFile(picture);
  const auto result = RunCommand({kConvert, "--preview", "-o", dir / "out.c", picture});

  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "quillark-convert: " + picture + ": Cannot write the preview to \"" +
                            dir / "out-preview.png" + "\": it is the picture itself.\n");
  EXPECT_EQ(ReadFile(picture), before);
  // out.c is missing as well: the refusal comes before the table is written. The link itself is
  // left in place.
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"pic.bmp", "out-preview.png"}));
}

// Outputs that would take the place of the picture's own table or of another picture the run
// names: the picture is refused, the file stays as it was, and the other picture still goes.
struct SparedFileCase {
  const char* name;
  // A leading "DIR/" is replaced by the temporary folder's path before the run; other options are
  // passed as they stand.
  std::vector<std::string> options;
  // Created before the run: a link from the first name to the second, in the folder.
  const char* link;
  // The link is created with this bare name as its target, which the file system resolves in the
  // folder that holds the link.
  const char* linked;
  std::string message;  // DIR for the folder
  // The names expected in the folder after the run, inputs and earlier files included, so an
  // output too many fails the case as much as a missing one.
  std::set<std::string> after;
};

void PrintTo(const SparedFileCase& c, std::ostream* out) {
  *out << c.name;
}

class SparedFileTest : public ::testing::TestWithParam<SparedFileCase> {};

TEST_P(SparedFileTest, RefusesThePictureAndKeepsTheFile) {
  const SparedFileCase& c = GetParam();
  TempDir dir;
  Picture(dir, kGradient, "a");
  Picture(dir, "jpeg/c420_quads_64x48.jpg", "b");
  // This is a real PNG and not a dummy text, because two of the cases convert it as a picture of
  // its own.
  std::filesystem::copy_file(testing::kData + "/png/basn6a08.png", dir / "a-preview.png");
  testing::WriteFile(dir / "a.c", "an earlier table\r\n");
  if (c.link != nullptr) {
    // The PNG copied above has the name the link needs, so it is removed first; creating a link
    // over an existing file fails.
    std::filesystem::remove(dir / c.link);
    std::filesystem::create_symlink(c.linked, dir / c.link);
  }
  // The file at risk is the one the link leads to, or the PNG itself where there is no link.
  const std::string spared = c.link != nullptr ? dir / c.linked : dir / "a-preview.png";
  const std::string before = ReadFile(spared);
  std::vector<std::string> command{kConvert};
  for (const std::string& option : c.options)
    command.push_back(option.starts_with("DIR/") ? dir / option.substr(4) : option);
  const auto result = RunCommand(command);

  // One refused picture is enough for status 1, even in the cases where the other picture is
  // converted.
  EXPECT_EQ(result.status, 1);
  std::string message = c.message;
  // The placeholder can occur several times in one message, for the picture, the preview and the
  // file it clashes with, so the search repeats until none is left.
  for (size_t at; (at = message.find("DIR")) != std::string::npos;)
    message.replace(at, 3, dir.path());
  EXPECT_EQ(WithoutWarnings(result.err), message);
  EXPECT_EQ(ReadFile(spared), before);
  EXPECT_EQ(Names(dir.path()), c.after);
}

// The first case converts only b.jpg, and nothing new may appear. In the other two, a.bmp is
// refused because its preview would replace a-preview.png, while that picture still gets its own
// table and preview. Both orders are tried, since a picture already converted has to be spared
// just like one still to come.
INSTANTIATE_TEST_SUITE_P(
    Outputs, SparedFileTest,
    ::testing::Values(
        SparedFileCase{"PreviewThroughALinkToTheTable",
                       {"--preview", "-o", "DIR/a.c", "DIR/b.jpg"},
                       "a-preview.png",
                       "a.c",
                       "quillark-convert: DIR/b.jpg: Cannot write the preview to "
                       "\"DIR/a-preview.png\": it is the table itself.\n",
                       {"a.bmp", "b.jpg", "a.c", "a-preview.png"}},
        SparedFileCase{
            "PreviewOverALaterPicture",
            {"--preview", "DIR/a.bmp", "DIR/a-preview.png"},
            nullptr,
            nullptr,
            "quillark-convert: DIR/a.bmp: Cannot write the preview to "
            "\"DIR/a-preview.png\": it is DIR/a-preview.png, a picture this run "
            "converts.\n",
            {"a.bmp", "b.jpg", "a.c", "a-preview.png", "a-preview.c", "a-preview-preview.png"}},
        SparedFileCase{
            "PreviewOverAnEarlierPicture",
            {"--preview", "DIR/a-preview.png", "DIR/a.bmp"},
            nullptr,
            nullptr,
            "quillark-convert: DIR/a.bmp: Cannot write the preview to "
            "\"DIR/a-preview.png\": it is DIR/a-preview.png, a picture this run "
            "converts.\n",
            {"a.bmp", "b.jpg", "a.c", "a-preview.png", "a-preview.c", "a-preview-preview.png"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillark
