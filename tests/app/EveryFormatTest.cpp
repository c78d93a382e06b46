// Every format quillark-convert lists, run as a process, against what it says of itself with
// --list-formats --verbose: the options it takes change what it writes, those it accepts
// without effect change nothing, and the others are refused by name; its tables read back
// through the firmware as their picture; each takes the transforms; a reader that fails leaves
// the earlier files; and the AVR warning comes where a table outgrows one object in program
// memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/RunCommand.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/Xorshift.h"

namespace quillark {
namespace {

using testing::ListFolder;
using testing::ReadFile;
using testing::ReadPng;
using testing::RunCommand;
using testing::TempDir;
using testing::WriteFile;
using testing::WritePng;

const std::string kConvert = QUILLARK_CONVERT;

// A format as --list-formats --verbose lists it.
struct ListedFormat {
  std::string name;  // as listed: "mono", "lvgl9:rgb565"
  std::string family;
  std::set<std::string> takes, ignores;

  bool Lvgl() const { return name.starts_with("lvgl"); }
  // The options that choose it.
  std::vector<std::string> Arguments() const {
    if (!Lvgl()) return {"--format", name};
    return {"--lvgl", name.substr(4, 1), "--format", name.substr(6)};
  }
  // What a refusal calls it.
  std::string Words() const {
    return Lvgl() ? "--lvgl " + name.substr(4, 1) + " --format " + name.substr(6)
                  : "--format " + name;
  }
  bool Accepts(const std::string& option) const {
    return takes.contains(option) || ignores.contains(option);
  }
};

void PrintTo(const ListedFormat& format, std::ostream* out) {
  *out << format.name;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);)
    parts.push_back(part);
  return parts;
}

std::set<std::string> OptionSet(const std::string& column) {
  if (column == "-") return {};
  const std::vector<std::string> options = Split(column, ' ');
  return {options.begin(), options.end()};
}

std::vector<ListedFormat> ListedFormats() {
  const testing::CommandResult listed = RunCommand({kConvert, "--list-formats", "--verbose"});
  std::vector<ListedFormat> formats;
  for (const std::string& line : Split(listed.out, '\n')) {
    const std::vector<std::string> columns = Split(line, '\t');
    if (columns.size() != 5) continue;
    formats.push_back({columns[0], columns[1], OptionSet(columns[3]), OptionSet(columns[4])});
  }
  return formats;
}

// Each option that depends on the format, with a value where it takes one.
const std::map<std::string, std::vector<std::string>> kFormatOptions = {
    {"--uncompressed", {"--uncompressed"}},
    {"--header", {"--header"}},
    {"--extended", {"--extended"}},
    {"--swap-bytes", {"--swap-bytes"}},
    {"--dither", {"--dither", "ordered"}},
    {"--threshold", {"--threshold", "60"}},
    {"--invert", {"--invert"}},
    {"--preview", {"--preview"}},
    {"--background", {"--background", "336699"}},
    {"--mask", {"--mask"}},
    {"--palette", {"--palette", "bw"}},
    {"--compress", {"--compress", "lz4"}},
    {"--depth", {"--depth", "32"}},
    {"--binary", {"--binary"}},
};

// The arguments of an option for a format: for a plane format --palette names `inks`, a file of
// the three inks it takes (not its bwr), and for every other format two colours, which each
// indexes.
std::vector<std::string> ArgumentsFor(const std::string& option, const ListedFormat& format,
                                      const std::string& inks) {
  if (option == "--palette" && format.family == "planes") return {"--palette", inks};
  return kFormatOptions.at(option);
}

// A picture that every option has something to change in: a gradient of more colours than any
// palette holds, its opacity falling from the left edge to nothing at the right.
Raster Gradient() {
  Raster picture{37, 23, {}};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      picture.colours.push_back(RGB(static_cast<uint8_t>(7 * x + 3 * y),
                                    static_cast<uint8_t>(11 * y + x),
                                    static_cast<uint8_t>(255 - 5 * x - 2 * y)));
      picture.alpha.push_back(static_cast<uint8_t>(255 - 7 * x));
    }
  }
  return picture;
}

// Every file the conversion wrote in the folder, by name, with its bytes.
std::map<std::string, std::string> Written(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = ReadFile(entry.path().string());
  return files;
}

std::vector<std::string> Command(const ListedFormat& format,
                                 const std::vector<std::string>& options, const std::string& output,
                                 const std::string& picture) {
  std::vector<std::string> command{kConvert};
  const std::vector<std::string> chosen = format.Arguments();
  command.insert(command.end(), chosen.begin(), chosen.end());
  command.insert(command.end(), options.begin(), options.end());
  command.insert(command.end(), {"-o", output, picture});
  return command;
}

// The formats whose tables the firmware reads back, for a preview.
std::vector<ListedFormat> ListedTables() {
  std::vector<ListedFormat> tables;
  for (const ListedFormat& format : ListedFormats()) {
    if (format.takes.contains("--preview")) tables.push_back(format);
  }
  return tables;
}

class EveryFormatTest : public ::testing::TestWithParam<ListedFormat> {};
class EveryTableTest : public ::testing::TestWithParam<ListedFormat> {};

TEST(EveryFormatListTest, ListsEachFormatOnceInItsFamily) {
  const testing::CommandResult plain = RunCommand({kConvert, "--list-formats"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.err, "");
  std::set<std::string> names;
  const std::set<std::string> families{"rgb565", "levels", "indices", "planes", "lvgl"};
  for (const std::string& line : Split(plain.out, '\n')) {
    const std::vector<std::string> columns = Split(line, '\t');
    ASSERT_EQ(columns.size(), 3u) << line;
    EXPECT_TRUE(names.insert(columns[0]).second) << columns[0] << " listed twice";
    EXPECT_TRUE(families.contains(columns[1])) << line;
    EXPECT_FALSE(columns[2].empty()) << line;
  }
  EXPECT_EQ(names.size(), ListedFormats().size());
  EXPECT_TRUE(names.contains("rgb565") && names.contains("lvgl8:true_color") &&
              names.contains("lvgl9:i8"));
}

TEST_P(EveryFormatTest, OptionsChangeItsOutputDoNothingOrAreRefusedAsItLists) {
  const ListedFormat& format = GetParam();
  TempDir dir;
  const std::string picture = dir / "picture.png";
  WritePng(picture, Gradient());
  std::filesystem::create_directory(dir / "plain");
  const testing::CommandResult plain =
      RunCommand(Command(format, {}, dir / "plain/table.c", picture));
  ASSERT_EQ(plain.status, 0) << plain.err;
  const std::map<std::string, std::string> plainFiles = Written(dir.path() / "plain");
  // Black, white and blue, of which the picture has plenty.
  const std::string inks = dir / "inks.txt";
  WriteFile(inks, "#000000\n#FFFFFF\n#0000FF\n");

  for (const auto& [option, unused] : kFormatOptions) {
    SCOPED_TRACE(option);
    const std::vector<std::string> arguments = ArgumentsFor(option, format, inks);
    const std::filesystem::path folder = dir.path() / option.substr(2);
    std::filesystem::create_directory(folder);
    const testing::CommandResult run =
        RunCommand(Command(format, arguments, (folder / "table.c").string(), picture));
    if (!format.Accepts(option)) {
      EXPECT_EQ(run.status, 2);
      const std::string refusal = Split(run.err, '\n').front();
      EXPECT_NE(refusal.find(option), std::string::npos) << refusal;
      EXPECT_NE(refusal.find(" " + format.name.substr(format.Lvgl() ? 6 : 0)), std::string::npos)
          << refusal;
      EXPECT_EQ(ListFolder(folder), "");
      continue;
    }
    ASSERT_EQ(run.status, 0) << run.err;
    if (format.takes.contains(option)) {
      EXPECT_NE(Written(folder), plainFiles) << "takes " << option << " but writes the same";
    } else {
      EXPECT_EQ(Written(folder), plainFiles) << "accepts " << option << " without effect";
    }
  }
}

// A black-and-white picture is one that every table shows exactly.
TEST_P(EveryTableTest, ReadsBackThroughTheFirmwareAsItsPicture) {
  const ListedFormat& format = GetParam();
  Raster picture{13, 11, {}};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x)
      picture.colours.push_back((x * 3 + y * y) % 5 < 2 ? kBlack : kWhite);
  }
  TempDir dir;
  WritePng(dir / "picture.png", picture);
  std::vector<std::string> options{"--preview"};
  if (format.takes.contains("--invert")) options.push_back("--invert");
  const testing::CommandResult run =
      RunCommand(Command(format, options, dir / "table.c", dir / "picture.png"));
  ASSERT_EQ(run.status, 0) << run.err;
  const Raster shown = ReadPng(dir / "table-preview.png");
  EXPECT_EQ(shown.width, picture.width);
  EXPECT_EQ(shown.height, picture.height);
  EXPECT_EQ(shown.colours, picture.colours);
}

// Every format takes the transforms, and states the size they make: the gradient's 20 x 15
// from (3, 2), turned to 15 x 20, then made 9 wide.
TEST_P(EveryFormatTest, WritesThePictureAsTheTransformsMakeIt) {
  const ListedFormat& format = GetParam();
  TempDir dir;
  WritePng(dir / "picture.png", Gradient());
  std::vector<std::string> options{"--crop", "3,2,20x15", "--rotate", "270", "--resize", "9x"};
  if (format.Accepts("--preview")) options.push_back("--preview");
  const testing::CommandResult run =
      RunCommand(Command(format, options, dir / "table.c", dir / "picture.png"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find(": 9x12 px from 37x23 px, "), std::string::npos) << run.out;
  if (!format.Accepts("--preview")) return;
  const Raster shown = ReadPng(dir / "table-preview.png");
  EXPECT_EQ(shown.width, 9);
  EXPECT_EQ(shown.height, 12);
}

TEST_P(EveryFormatTest, AReaderThatFailsLeavesTheEarlierFiles) {
  const ListedFormat& format = GetParam();
  TempDir dir;
  const std::string whole = dir / "whole.png";
  WritePng(whole, Gradient());
  // Cut inside the image data: the header reads, the rows do not.
  const std::string file = ReadFile(whole);
  WriteFile(dir / "picture.png", file.substr(0, file.size() / 2));
  std::filesystem::remove(whole);
  std::vector<std::string> options;
  std::map<std::string, std::string> earlier{{"table.c", "the earlier table\n"}};
  if (format.Accepts("--header")) {
    options.push_back("--header");
    earlier["table.h"] = "the earlier header\n";
  }
  if (format.Accepts("--preview")) {
    options.push_back("--preview");
    earlier["table-preview.png"] = "the earlier preview\n";
  }
  for (const auto& [name, content] : earlier)
    WriteFile(dir / name, content);
  const testing::CommandResult run =
      RunCommand(Command(format, options, dir / "table.c", dir / "picture.png"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("PNG error"), std::string::npos) << run.err;
  earlier["picture.png"] = file.substr(0, file.size() / 2);
  EXPECT_EQ(Written(dir.path()), earlier);
}

TEST_P(EveryFormatTest, WarnsWhereATableOutgrowsAnAvrObject) {
  const ListedFormat& format = GetParam();
  TempDir dir;
  // Noise, so that no table compresses: 512 x 520 pixels pass 32767 bytes in every format. Of
  // 64 colours, which no palette has to be reduced from at length.
  for (const int height : {520, 16}) {
    Raster picture{512, height, {}};
    testing::Xorshift random;
    for (int i = 0; i < picture.width * height; ++i)
      picture.colours.push_back((random.Next() & 0x3F) * 0x040404);
    const std::string path = dir / ("noise" + std::to_string(height) + ".png");
    WritePng(path, picture);
    const testing::CommandResult run = RunCommand(Command(format, {}, dir / "table.c", path));
    ASSERT_EQ(run.status, 0) << run.err;
    const bool warned =
        run.err.find("do not fit one object in an AVR's program memory") != std::string::npos;
    // LVGL's images are for chips with memory to spare, not for an AVR's program memory.
    EXPECT_EQ(warned, height == 520 && !format.Lvgl()) << run.err;
  }
}

std::string TestName(const ::testing::TestParamInfo<ListedFormat>& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), ':', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Listed, EveryFormatTest, ::testing::ValuesIn(ListedFormats()), TestName);
INSTANTIATE_TEST_SUITE_P(Listed, EveryTableTest, ::testing::ValuesIn(ListedTables()), TestName);

}  // namespace
}  // namespace quillark
