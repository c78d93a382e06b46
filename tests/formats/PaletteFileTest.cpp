// The palettes --palette names: the built-in ones as the panels index their inks, and palette
// files of both kinds, read to their colours or refused at their first bad line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "formats/Palettes.h"
#include "picture/Colour.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::TempDir;
using testing::WriteFile;

// Builds palette texts and names, passes them to ReadPaletteFile or PaletteNamed, and compares the
// colours, the count or the whole refusal message that comes back. Two value-parameterized suites
// hold most of the cases: one for files that read, one for files that throw EPaletteFile. Each
// case writes its own file in a TempDir, so cases share no state. The plain tests cover the
// built-in list, files with too many colours, and how a name is told apart from a path.
constexpr uint32_t kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
                   kYellow = RGB(255, 255, 0), kOrange = RGB(255, 128, 0);

TEST(BuiltInPaletteTest, HoldsThePanelsInksInTheirOrder) {
  // Position matters as much as colour here, because an entry's index is what a panel is given.
  // That is why spectra6 lists white twice: the second one fills index 4, so that blue stays at 5
  // and green at 6. Dropping the duplicate would shift both, and the count of 7 includes it.
  const std::vector<std::pair<std::string, std::vector<uint32_t>>> expected = {
      {"bw", {kBlack, kWhite}},
      {"bwr", {kBlack, kWhite, kRed}},
      {"bwy", {kBlack, kWhite, kYellow}},
      {"acep7", {kBlack, kWhite, kGreen, kBlue, kRed, kYellow, kOrange}},
      {"spectra6", {kBlack, kWhite, kYellow, kRed, kWhite, kBlue, kGreen}},
  };
  // Has to stop the test on a mismatch, since the loop indexes BuiltInPalettes() by the positions
  // of the expected list.
  ASSERT_EQ(BuiltInPalettes().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& [name, colours] = expected[i];
    EXPECT_EQ(BuiltInPalettes()[i].name, name);
    const PaletteColours named = PaletteNamed(name);
    EXPECT_EQ(named.colours, colours) << name;
    EXPECT_EQ(named.count, colours.size()) << name;
  }
}

struct GoodFile {
  // Becomes the last part of the test's name, so gtest needs it unique within the suite and free
  // of spaces and punctuation.
  const char* name;
  std::string text;
  std::vector<uint32_t> colours;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of GoodFile. It
// makes a failure show the case's name.
void PrintTo(const GoodFile& c, std::ostream* out) {
  *out << c.name;
}

class PaletteFileTest : public ::testing::TestWithParam<GoodFile> {};

TEST_P(PaletteFileTest, ReadsTheColoursInTheFilesOrder) {
  const GoodFile& c = GetParam();
  TempDir dir;
  // The name has no extension, and the refused files of both kinds end in .txt: the kind has to
  // come from the contents.
  WriteFile(dir / "inks", c.text);
  const PaletteColours read = ReadPaletteFile(dir / "inks");
  EXPECT_EQ(read.colours, c.colours);
  EXPECT_EQ(read.count, c.colours.size());
}

// A leading # means different things in the two kinds. After a GIMP header, "#0 255 0" is a
// comment and adds no green; without one, "#FF0000" is a colour and comments start with ; or //
// instead. GIMP values are decimal even with leading zeros, so "007 8 9" gives RGB(7, 8, 9).
INSTANTIATE_TEST_SUITE_P(
    Kinds, PaletteFileTest,
    ::testing::Values(
        GoodFile{"Gimp",
                 "GIMP Palette\nName: Inks\nColumns: 3\n#\n  0   0   0\tBlack\n255 255 255\tPaper\n"
                 "255 128   0\n",
                 {kBlack, kWhite, kOrange}},
        GoodFile{"GimpCommentsBlankLinesAndSpaces",
                 "GIMP Palette\n\n# red next\n255\t0 0 red ink\n   \n\t0 0 255\t \n#0 255 0\n",
                 {kRed, kBlue}},
        GoodFile{"GimpCrLfByteOrderMarkNoLastLineEnd",
                 "\xEF\xBB\xBFGIMP Palette\r\nName: x\r\n0 255 0\r\n007 8 9",
                 {kGreen, RGB(7, 8, 9)}},
        GoodFile{"Hex", "#FF0000\n00ff00\n0x0000FF\n0XffFF00\n", {kRed, kGreen, kBlue, kYellow}},
        GoodFile{"HexCommentsAndBlankLines",
                 "; inks\n// of a panel\n\n  #000000  \n\t\n;#FFFFFF\n//#FFFFFF\nFF8000",
                 {kBlack, kOrange}},
        GoodFile{"HexCrLfByteOrderMark", "\xEF\xBB\xBF#ffffff\r\n#000000\r\n", {kWhite, kBlack}},
        // Not a GIMP palette unless it says so on its first line.
        GoodFile{"GimpLineLater", "#000000\n", {kBlack}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadFile {
  const char* name;
  std::string text;
  std::string why;  // what the message says after the file's name
};

void PrintTo(const BadFile& c, std::ostream* out) {
  *out << c.name;
}

class BadPaletteFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadPaletteFileTest, IsRefusedAtItsFirstBadLine) {
  const BadFile& c = GetParam();
  TempDir dir;
  const std::string path = dir / "inks.txt";
  WriteFile(path, c.text);
  try {
    ReadPaletteFile(path);
    // Reached only when the file was read without a refusal; without this line such a case would
    // pass unnoticed.
    ADD_FAILURE() << "read";
  } catch (const EPaletteFile& error) {
    EXPECT_EQ(error.Message(), "Cannot read the palette \"" + path + "\": " + c.why);
  }
}

// The hint at the end of a message also shows which kind the file was taken for: "gimp palette" in
// lower case ends with the hex hint, as its header was not recognised.
const std::string kGimpHint = "give red, green and blue, each 0 to 255, and perhaps a name";
const std::string kHexHint = "give #RRGGBB, RRGGBB or 0xRRGGBB";

INSTANTIATE_TEST_SUITE_P(
    Lines, BadPaletteFileTest,
    ::testing::Values(
        BadFile{"GimpAbove255", "GIMP Palette\n0 0 0\n256 0 0\n",
                "line 3 (\"256 0 0\") is not a colour: " + kGimpHint},
        BadFile{"GimpFarAbove255", "GIMP Palette\n0 0 99999999999999999999\n",
                "line 2 (\"0 0 99999999999999999999\") is not a colour: " + kGimpHint},
        BadFile{"GimpNegative", "GIMP Palette\n-1 0 0\n",
                "line 2 (\"-1 0 0\") is not a colour: " + kGimpHint},
        BadFile{"GimpTwoValues", "GIMP Palette\r\n10 20\r\n",
                "line 2 (\"10 20\") is not a colour: " + kGimpHint},
        BadFile{"GimpNameAgainstValue", "GIMP Palette\n0 0 0Black\n",
                "line 2 (\"0 0 0Black\") is not a colour: " + kGimpHint},
        BadFile{"GimpFraction", "GIMP Palette\n0.5 0 0\n",
                "line 2 (\"0.5 0 0\") is not a colour: " + kGimpHint},
        BadFile{"GimpHex", "GIMP Palette\n#FF0000 is a comment\nFF0000\n",
                "line 3 (\"FF0000\") is not a colour: " + kGimpHint},
        BadFile{"HexFiveDigits", "#FFFFFF\n\n#12345\n",
                "line 3 (\"#12345\") is not a colour: " + kHexHint},
        BadFile{"HexSevenDigits", "1234567\n", "line 1 (\"1234567\") is not a colour: " + kHexHint},
        BadFile{"HexNotADigit", "#00FG00\n", "line 1 (\"#00FG00\") is not a colour: " + kHexHint},
        BadFile{"HexPrefixAlone", "0x\n", "line 1 (\"0x\") is not a colour: " + kHexHint},
        BadFile{"HexSpaceAfterHash", "# FF0000\n",
                "line 1 (\"# FF0000\") is not a colour: " + kHexHint},
        BadFile{"HexTrailingWord", "#FF0000 red\n",
                "line 1 (\"#FF0000 red\") is not a colour: " + kHexHint},
        BadFile{"HexTrailingComma", "0xFF0000,\n",
                "line 1 (\"0xFF0000,\") is not a colour: " + kHexHint},
        BadFile{"HexCommentAfterColour", "#000000 ; black\n",
                "line 1 (\"#000000 ; black\") is not a colour: " + kHexHint},
        BadFile{"GimpHeaderInLowerCase", "gimp palette\n0 0 0\n",
                "line 1 (\"gimp palette\") is not a colour: " + kHexHint},
        BadFile{"GimpValuesWithoutHeader", "0 0 0\n",
                "line 1 (\"0 0 0\") is not a colour: " + kHexHint},
        // A picture given by mistake: its bytes shown as far as they print.
        BadFile{"Binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16),
                "line 1 (\"?PNG\") is not a colour: " + kHexHint},
        BadFile{"LongLine", "#000000\n" + std::string(2000, ' ') + "#FFFFFF\n",
                "line 2 is longer than 1024 bytes"},
        BadFile{"LongBadLineShownInPart", std::string(50, 'x') + "\n",
                "line 1 (\"" + std::string(40, 'x') + "...\") is not a colour: " + kHexHint},
        BadFile{"Empty", "", "it holds no colours"},
        BadFile{"CommentsOnly", "; nothing\n\n// here\n", "it holds no colours"},
        BadFile{"GimpHeaderOnly", "GIMP Palette\nName: none\n", "it holds no colours"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PaletteFileTest, CountsColoursPastTheMostItKeeps) {
  TempDir dir;
  std::string text;
  // Blue runs through 00, 10, ... F0 and repeats every 16 lines, so duplicates are counted too.
  for (int i = 0; i < 300; ++i)
    text += "#0000" + std::string(1, "0123456789ABCDEF"[i % 16]) + "0\n";
  WriteFile(dir / "many.txt", text);
  const PaletteColours read = ReadPaletteFile(dir / "many.txt");
  EXPECT_EQ(read.count, 300u);
  // The count goes on to 300 while the stored colours stop at the limit. Asserted, because the
  // next line indexes the vector.
  ASSERT_EQ(read.colours.size(), kMostPaletteColours);
  // 17 % 16 is 1, so that line reads "#000010".
  EXPECT_EQ(read.colours[17], RGB(0, 0, 0x10));
}

// A name that is neither built in nor a file that opens: both said.
TEST(PaletteFileTest, RefusesWhatIsNeitherAFileNorBuiltIn) {
  TempDir dir;
  // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
  // reader that opened it that way would hang the test.
  mkfifo((dir / "fifo").c_str(), 0600);
  // Spells out the built-in names in list order, so it has to change along with the built-in
  // palettes.
  const std::string names = "(bw, bwr, bwy, acep7 or spectra6)";
  // Only the first element names std::pair; the braces after it take their type from that one.
  for (const auto& [path, reason] :
       {std::pair{dir / "brw", "No such file or directory"},
        {dir.path().string(), "Is a directory"},
        {dir / "fifo", "Is a FIFO (named pipe), not a regular file"}}) {
    try {
      PaletteNamed(path);
      ADD_FAILURE() << path << " read";
    } catch (const EPaletteFile& error) {
      EXPECT_EQ(error.Message(), "Cannot open file \"" + path + "\". " + reason +
                                     ", and no palette is built in by that name " + names);
    }
  }
}

// A file named like a palette built in is read as a file only by a path.
TEST(PaletteFileTest, ABuiltInNameIsNoFile) {
  TempDir dir;
  WriteFile(dir / "bw", "#FF0000\n");
  // The full path ends in "bw" but is not equal to it, so the file's single red is read. The bare
  // name gives the built-in black and white.
  EXPECT_EQ(PaletteNamed(dir / "bw").colours, std::vector<uint32_t>{kRed});
  EXPECT_EQ(PaletteNamed("bw").colours, (std::vector<uint32_t>{kBlack, kWhite}));
}

}  // namespace
}  // namespace quillark
