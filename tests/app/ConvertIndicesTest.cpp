// quillark-convert --format with the index formats and rgb332, run as a process: the palette
// and the indices read back through the firmware's reader against the picture, with the report
// line, header, mask, preview, warnings and the files a failed reading leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "firmware/quillark_indices.h"
#include "format/PaletteQuantiser.h"
#include "format/PixelWord.h"
#include "tests/app/ConvertRun.h"
#include "tests/app/CorpusPicture.h"
#include "tests/app/RunCommand.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::Expected;
using testing::Picture;
using testing::ReadFile;
using testing::RunCommand;
using testing::TempDir;

// Each test copies or writes a picture into its own TempDir, runs the converter there as a
// separate process, and judges it by exit status, output streams and the files left behind.
// Values() takes an array's numbers out of the generated C text and Widened() turns its palette
// words back into 24-bit colours. The parameterised test joins these with quillark_index() to
// rebuild a whole picture, while the later tests compare the arrays or files of several runs with
// each other or with values worked out here.
const std::string kConvert = QUILLARK_CONVERT;
// The odd width matters: at 2 or 4 bits a pixel a row of 255 does not fill its last byte, so the
// padding at the row's end is tested too.
constexpr char kPhoto[] = "jpeg/c420_photo_255x255_q75.jpg";
constexpr char kOddSize[] = "bmp/c_10x5_rgb24.bmp";

// The values of one array ("NAME[] PROGMEM") of the file, as written in hex.
std::vector<unsigned> Values(const std::string& text, const std::string& array) {
  // An array that is not in the text gives an empty vector.
  std::vector<unsigned> values;
  // The brackets must follow the name directly, so asking for "pic" passes over "pic_palette[]"
  // and finds the index array.
  size_t at = text.find(array + "[] PROGMEM");
  if (at == std::string::npos) return values;
  at = text.find('{', at);
  const size_t end = text.find("};", at);
  // Four characters are taken after each 0x, enough for a word. For a byte such as 0x3F the comma
  // falls within them and stoul stops there, so one loop reads both widths. When no 0x is left,
  // find gives npos, which is never below end, and the loop stops.
  for (at = text.find("0x", at); at < end; at = text.find("0x", at + 2))
    values.push_back(static_cast<unsigned>(std::stoul(text.substr(at + 2, 4), nullptr, 16)));
  return values;
}

// Widens an RGB565 word to 8 bits a channel by repeating each channel's top bits below it, so that
// 0 stays 0 and the largest value becomes 255. For 0xE5A5 the fields are 28, 45 and 5, which give
// 231, 182 and 41.
uint32_t Widened(unsigned word) {
  const unsigned r = word >> 11, g = word >> 5 & 0x3F, b = word & 0x1F;
  return RGB(static_cast<uint8_t>(r << 3 | r >> 2), static_cast<uint8_t>(g << 2 | g >> 4),
             static_cast<uint8_t>(b << 3 | b >> 2));
}

// One run of the parameterised test: bits gives the expected row length and palette limits, id is
// the constant handed to the firmware's reader, and the two must agree with format.
struct IndexCase {
  const char* format;
  int bits;
  int id;
  std::vector<std::string> options;
  // The mean squared error the table may show, some way above what it shows on this
  // photograph (445, 62, 126 and 14 for these cases): a palette gone wrong shows far more.
  double largestError;
};

// GoogleTest calls this to show the parameter in its messages; without it the struct would be
// printed as raw bytes.
void PrintTo(const IndexCase& c, std::ostream* out) {
  *out << c.format;
  for (const std::string& option : c.options)
    *out << option;
}

class ConvertIndicesTest : public ::testing::TestWithParam<IndexCase> {};

// Every pixel shows one of the palette's colours, near the picture's own, and the preview
// shows the same.
TEST_P(ConvertIndicesTest, ShowsEachPixelThroughThePalette) {
  const IndexCase& c = GetParam();
  TempDir dir;
  const std::string picture = Picture(dir, kPhoto, "pic");
  std::vector<std::string> command{kConvert, "--format", c.format, "--preview"};
  command.insert(command.end(), c.options.begin(), c.options.end());
  command.push_back(picture);
  const auto result = RunCommand(command);
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string text = ReadFile(dir / "pic.c");
  const std::vector<unsigned> palette = Values(text, "pic_palette");
  std::vector<uint8_t> bytes;
  for (const unsigned value : Values(text, "pic"))
    bytes.push_back(static_cast<uint8_t>(value));
  // Each row starts on a new byte, so its bits are rounded up: 255 pixels take 64 bytes at 2 bits,
  // 128 at 4 bits and 255 at 8 bits.
  const size_t stride = (255 * static_cast<size_t>(c.bits) + 7) / 8;
  ASSERT_EQ(bytes.size(), stride * 255);
  // Entries that met at the same RGB565 colour are one.
  ASSERT_LE(palette.size(), 1u << c.bits);
  // A palette of half the size or less would fit in one bit fewer. For index4 this asks for 9 to
  // 16 entries.
  ASSERT_GT(palette.size(), 1u << (c.bits - 1));
  EXPECT_EQ(result.out, picture + " -> " + (dir / "pic.c") + ", " + (dir / "pic-preview.png") +
                            ": 255x255 px, " + std::to_string(bytes.size()) + " bytes, " +
                            std::to_string(palette.size()) + " colours\n");

  const Raster expected = Expected(kPhoto);
  const Raster preview = testing::ReadPng(dir / "pic-preview.png");
  std::set<int> used;
  double error = 0;
  for (int y = 0; y < 255; ++y) {
    for (int x = 0; x < 255; ++x) {
      const int index = quillark_index(bytes.data(), bytes.size(), c.id, 255, 255, x, y);
      // Both bounds are asserted before the index is used, since the palette is subscripted with
      // it just below.
      ASSERT_GE(index, 0);
      ASSERT_LT(index, static_cast<int>(palette.size()));
      used.insert(index);
      const uint32_t shown = Widened(palette[static_cast<size_t>(index)]);
      const size_t at = static_cast<size_t>(y) * 255 + x;
      ASSERT_EQ(preview.colours[at], shown) << x << ", " << y;
      // Takes the three colour bytes in turn and leaves out whatever lies above bit 23. The
      // subtraction is done in int, so a difference may be negative.
      for (int shift = 0; shift < 24; shift += 8) {
        const int d = int(shown >> shift & 0xFF) - int(expected.colours[at] >> shift & 0xFF);
        error += d * d;
      }
    }
  }
  // The indices seen are distinct and all below the palette's size, so equal counts mean that no
  // entry is left unused.
  EXPECT_EQ(used.size(), palette.size());
  // The sum runs over three channels of each pixel, so this is the mean per channel; a table off
  // by 8 in every channel would show 64.
  EXPECT_LT(error / (3.0 * 255 * 255), c.largestError) << c.format;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ConvertIndicesTest,
    ::testing::Values(
        IndexCase{"index2", 2, QUILLARK_FORMAT_INDEX2, {}, 700},
        IndexCase{"index4", 4, QUILLARK_FORMAT_INDEX4, {}, 100},
        IndexCase{"index4", 4, QUILLARK_FORMAT_INDEX4, {"--dither", "diffusion"}, 160},
        IndexCase{"index8", 8, QUILLARK_FORMAT_INDEX8, {"--dither", "ordered", "-u"}, 40}),
    [](const auto& info) {
      // Test names must be unique and may not hold dashes, so the options that start with one are
      // left out and the case's number is added: the third case becomes "index4diffusion2".
      // Without the number, two cases that differ only in a dashed option would clash.
      std::string name = info.param.format;
      for (const std::string& option : info.param.options)
        if (option[0] != '-') name += option;
      return name + std::to_string(info.index);
    });

TEST(ConvertIndicesCommandTest, SameTableOnEveryRun) {
  TempDir dir;
  const std::string picture = Picture(dir, kPhoto, "pic");
  // The arrays are named after the picture and not after the output file, so a.c and b.c can be
  // compared whole.
  ASSERT_EQ(RunCommand({kConvert, "--format=index4", "-o", dir / "a.c", picture}).status, 0);
  ASSERT_EQ(RunCommand({kConvert, "--format=index4", "-o", dir / "b.c", picture}).status, 0);
  EXPECT_EQ(ReadFile(dir / "a.c"), ReadFile(dir / "b.c"));
}

// The palette's words swapped, the indices the same; the mask the one an RGB565 table gets.
TEST(ConvertIndicesCommandTest, SwappedPaletteHeaderAndMask) {
  TempDir dir;
  const std::string picture = Picture(dir, "png/q_alpha_ramp.png", "ramp");
  // All three runs are given the name p, so the same array names can be looked up in each file.
  ASSERT_EQ(RunCommand({kConvert, "--format=index4", "-n", "p", "-o", dir / "n.c", picture}).status,
            0);
  const auto swapped = RunCommand({kConvert, "--format=index4", "--swap-bytes", "--header",
                                   "--mask", "-n", "p", "-o", dir / "p.c", picture});
  ASSERT_EQ(swapped.status, 0) << swapped.err;
  ASSERT_EQ(RunCommand({kConvert, "--mask", "-n", "p", "-o", dir / "rgb.c", picture}).status, 0);
  const std::string natural = ReadFile(dir / "n.c"), table = ReadFile(dir / "p.c"),
                    rgb = ReadFile(dir / "rgb.c");
  std::vector<unsigned> swappedBack;
  // Swapping the bytes again undoes the swap: 0xA5E5 becomes 0xE5A5. The mask drops the high byte
  // that the left shift pushes past 16 bits.
  for (const unsigned word : Values(table, "p_palette"))
    swappedBack.push_back((word << 8 | word >> 8) & 0xFFFF);
  EXPECT_EQ(swappedBack, Values(natural, "p_palette"));
  EXPECT_EQ(Values(table, "p"), Values(natural, "p"));
  EXPECT_EQ(Values(table, "p_mask"), Values(rgb, "p_mask"));
  EXPECT_TRUE(table.starts_with("#include \"p.h\"\r\nconst uint16_t p_palette[] PROGMEM"));
  const std::string header = ReadFile(dir / "p.h");
  // The palette's size is read from the table rather than fixed here; the header and the report
  // line must both agree with it.
  const std::string colours = std::to_string(Values(table, "p_palette").size());
  EXPECT_NE(header.find("#define P_WIDTH 64\r\n#define P_HEIGHT 32\r\n#define P_BYTES 1024\r\n"
                        "#define P_STRIDE 32\r\n#define P_FORMAT QUILLARK_FORMAT_INDEX4\r\n"
                        "#define P_COLOURS " +
                        colours + "\r\n#define P_SWAPPED 1\r\n"),
            std::string::npos)
      << header;
  // At 4 bits, 64 pixels take 32 bytes a row, 1024 in all; the mask at one bit a pixel takes 8
  // bytes a row, 256 in all.
  EXPECT_EQ(swapped.out, picture + " -> " + (dir / "p.c") + ", " + (dir / "p.h") +
                             ": 64x32 px, 1024 bytes, " + colours + " colours, 256 mask bytes\n");
}

// A picture of few colours keeps them, in the order they first appear; a dither changes
// nothing then.
TEST(ConvertIndicesCommandTest, KeepsAPicturesOwnColours) {
  TempDir dir;
  const std::string picture = Picture(dir, kOddSize, "pic");
  const Raster expected = Expected(kOddSize);
  std::vector<unsigned> own;
  for (const uint32_t colour : expected.colours) {
    // Colours are made opaque and reduced to RGB565 before they are compared, so two that differ
    // only in the bits lost there count as one entry.
    const unsigned word = PackPixel(EntryColour(colour | 0xFF000000, kRgb565Depth) & 0xFFFFFF);
    if (std::find(own.begin(), own.end(), word) == own.end()) own.push_back(word);
  }
  // A condition of the test: with more than 256 colours an index8 palette could not keep them all.
  ASSERT_LE(own.size(), 256u);
  ASSERT_EQ(RunCommand({kConvert, "--format=index8", "-o", dir / "a.c", picture}).status, 0);
  ASSERT_EQ(
      RunCommand({kConvert, "--format=index8", "--dither=diffusion", "-o", dir / "b.c", picture})
          .status,
      0);
  EXPECT_EQ(Values(ReadFile(dir / "a.c"), "pic_palette"), own);
  EXPECT_EQ(ReadFile(dir / "a.c"), ReadFile(dir / "b.c"));
}

TEST(ConvertIndicesCommandTest, Rgb332KeepsEachChannelsTopBits) {
  TempDir dir;
  const std::string picture = Picture(dir, kOddSize, "pic");
  const auto result = RunCommand({kConvert, "--format=rgb332", "--header", picture});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            picture + " -> " + (dir / "pic.c") + ", " + (dir / "pic.h") + ": 10x5 px, 50 bytes\n");
  std::vector<unsigned> want;
  // Red keeps its top three bits in place, green's top three move to bits 4 to 2, and blue's top
  // two go to the bottom. The colour 231, 182, 41 gives 0xE0, 0x14 and 0, so 0xF4.
  for (const uint32_t colour : Expected(kOddSize).colours)
    want.push_back((RedOf(colour) & 0xE0u) | (GreenOf(colour) >> 5) << 2 | BlueOf(colour) >> 6);
  std::vector<unsigned> got;
  for (const unsigned value : Values(ReadFile(dir / "pic.c"), "pic"))
    got.push_back(value);
  EXPECT_EQ(got, want);
  // An rgb332 byte holds the colour itself, so there is no palette whose size the header could
  // give.
  EXPECT_EQ(ReadFile(dir / "pic.h").find("COLOURS"), std::string::npos);
}

// The first pass over the rows fails: nothing is written, the earlier files stay.
TEST(ConvertIndicesCommandTest, AReaderFailingLeavesTheEarlierFiles) {
  TempDir dir;
  const std::string whole = ReadFile(testing::kData + "/png/q_255x255.png");
  const std::string picture = dir / "cut.png";
  // The first third still holds the PNG signature, so the file begins as a PNG and then breaks
  // off.
  testing::WriteFile(picture, whole.substr(0, whole.size() / 3));
  // Known texts stand at both output paths, so a run that overwrote, emptied or removed either
  // file would show.
  testing::WriteFile(dir / "cut.c", "earlier table");
  testing::WriteFile(dir / "cut.h", "earlier header");
  const auto result = RunCommand({kConvert, "--format=index4", "--header", "--mask", picture});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(ReadFile(dir / "cut.c"), "earlier table");
  EXPECT_EQ(ReadFile(dir / "cut.h"), "earlier header");
}

TEST(ConvertIndicesCommandTest, WarnsOfTablesAnAvrCannotHold) {
  TempDir dir;
  const std::string picture = Picture(dir, kPhoto, "pic");
  // One byte for each of 255 x 255 pixels makes 65025, past the limit. It is only a warning: the
  // run still ends with status 0.
  const auto index8 = RunCommand({kConvert, "--format=index8", picture});
  ASSERT_EQ(index8.status, 0);
  EXPECT_EQ(index8.err, "quillark-convert: " + picture +
                            ": warning: the table's 65025 bytes do not fit one object in an AVR's "
                            "program memory (avr-gcc allows at most 32767 bytes)\n");
  // 128 bytes a row for 255 rows makes 32640, just under the 32767 allowed, so nothing may be
  // printed.
  const auto index4 = RunCommand({kConvert, "--format=index4", picture});
  ASSERT_EQ(index4.status, 0);
  EXPECT_EQ(index4.err, "");
}

TEST(ConvertIndicesCommandTest, RefusesOptionsThatDoNotApply) {
  TempDir dir;
  const std::string picture = Picture(dir, kOddSize, "pic");
  // The first list names its type because the loop cannot deduce one from bare braces; the others
  // follow it. In each, the second entry is the option that does not suit the format, which is why
  // options[1] labels a failure.
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--format=index4", "--extended"},
        {"--format=index2", "--invert"},
        {"--format=index1", "--threshold=3"},
        {"--format=index8", "--dither=atkinson"},
        {"--format=rgb332", "--swap-bytes"}}) {
    std::vector<std::string> command{kConvert};
    command.insert(command.end(), options.begin(), options.end());
    command.push_back(picture);
    const auto result = RunCommand(command);
    // Status 2 is for a command line that is refused, apart from the 1 given when a picture cannot
    // be read.
    EXPECT_EQ(result.status, 2) << options[1];
    EXPECT_FALSE(std::filesystem::exists(dir / "pic.c")) << options[1];
  }
}

}  // namespace
}  // namespace quillark
