// What quillark-convert refuses before it writes anything, run as a process: names that two
// pictures of a run, or a picture and the firmware or LVGL, would share; previews the file
// system cannot hold; LVGL images past their limits. And where a header goes when the table's
// name is a link.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/RunCommand.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::ListFolder;
using testing::ReadFile;
using testing::RunCommand;
using testing::TempDir;
using testing::WriteFile;
using testing::WritePng;

// The path comes from a macro that the build has to define. RunCommand hands it to execv, which
// does not search PATH, so a bare program name would not be found there.
const std::string kConvert = QUILLARK_CONVERT;
// Folder of the stored pictures that are too large to make in a test.
const std::string kData = QUILLARK_TEST_DATA;

// Four pixels are enough, since the tests that use this turn on names and not on what the picture
// shows.
void WritePicture(const std::string& path) {
  WritePng(path, {2, 2, {kBlack, kWhite, kWhite, kBlack}});
}

// One run of the converter and how it must fail. `name` also becomes the end of the test's name,
// so it has to be unique in the suite and made of letters, digits and underscores.
struct NameCase {
  const char* name;
  std::vector<std::string> options;
  std::vector<std::string> pictures;  // made in the folder
  // The exact exit status: 2 for the case where --name meets two pictures, 1 for the cases where
  // names clash.
  int status;
  // A part of what the run writes to standard error, not the whole text.
  std::string message;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of NameCase;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* out) {
  *out << c.name;
}

class RunNamesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(RunNamesTest, RefusesTheRunBeforeWritingAnything) {
  const NameCase& c = GetParam();
  TempDir dir;
  std::vector<std::string> command{kConvert};
  command.insert(command.end(), c.options.begin(), c.options.end());
  for (const std::string& picture : c.pictures) {
    WritePicture(dir / picture);
    command.push_back(dir / picture);
  }
  // Taken after the pictures are made, so that they stand in both listings and only what the run
  // itself adds or removes makes a difference.
  const std::string before = ListFolder(dir.path());
  const testing::CommandResult run = RunCommand(command);
  // A crash or the one-minute alarm gives -1 and a program that could not be started gives 127, so
  // neither passes for a refusal.
  EXPECT_EQ(run.status, c.status) << run.err;
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ListFolder(dir.path()), before);
}

// The pictures are made under exactly these names, so case matters: Logo.png and logo.png are two
// files only where the file system tells them apart, yet both lead to the guard LOGO_H.
INSTANTIATE_TEST_SUITE_P(
    Names, RunNamesTest,
    ::testing::Values(NameCase{"OneNameForTwoPictures",
                               {"-n", "foo"},
                               {"a.png", "b.png"},
                               2,
                               "--name takes one PICTURE, not 2"},
                      NameCase{"AMaskNamedAsAnotherArray",
                               {"--mask"},
                               {"logo.png", "logo_mask.png"},
                               1,
                               "Cannot convert both"},
                      NameCase{"APaletteNamedAsAnotherArray",
                               {"--format", "index4"},
                               {"logo.png", "logo_palette.png"},
                               1,
                               "the palette of"},
                      NameCase{"AnArrayNamedAsAnotherHeadersMacro",
                               {"--header"},
                               {"logo.png", "LOGO_WIDTH.png"},
                               1,
                               "would both be LOGO_WIDTH"},
                      NameCase{"HeadersSharingAGuard",
                               {"--header"},
                               {"Logo.png", "logo.png"},
                               1,
                               "would both be LOGO_H"},
                      NameCase{"LvglImagesOfOneName",
                               {"--lvgl", "9"},
                               {"icon.png", "icon_map.png"},
                               1,
                               "would both be icon_map"},
                      NameCase{"AFirmwareHeadersGuard",
                               {"--header"},
                               {"quillark_indices.png"},
                               1,
                               "QUILLARK_INDICES_H is already quillark_indices.h's"},
                      NameCase{"AFirmwareFunction",
                               {},
                               {"quillark_begin.png"},
                               1,
                               "\"quillark_begin\": quillark_table.h has that name"},
                      NameCase{"AFirmwareMacro",
                               {"--format", "mono"},
                               {"QUILLARK_FORMAT_MONO.png"},
                               1,
                               "quillark_table.h has that name"},
                      NameCase{"LvglsOwnName",
                               {"--lvgl", "9"},
                               {"lv_init.png"},
                               1,
                               "names beginning with lv_ or LV_ are LVGL's own"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

TEST(RunRefusalTest, TheHeaderGoesBesideTheFileTheTableLandsIn) {
  TempDir dir;
  std::filesystem::create_directory(dir / "elsewhere");
  // The link dangles at first: real.c comes into being only when the run writes through it.
  std::filesystem::create_symlink(dir / "elsewhere/real.c", dir / "link.c");
  WritePicture(dir / "logo.png");
  const testing::CommandResult run =
      RunCommand({kConvert, "--header", "-o", dir / "link.c", dir / "logo.png"});
  // Stops here on failure, as the checks below need the files of a finished run.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(dir / "elsewhere/real.h"));
  EXPECT_FALSE(std::filesystem::exists(dir / "link.h"));
  // The table has to include the header by the name it really got, real.h and not link.h, in its
  // very first line, which ends in CR LF.
  EXPECT_TRUE(ReadFile(dir / "elsewhere/real.c").starts_with("#include \"real.h\"\r\n"));
  EXPECT_NE(run.out.find(dir / "elsewhere/real.h"), std::string::npos) << run.out;
}

TEST(RunRefusalTest, APreviewNameTooLongForTheFileSystemStopsThePictureFirst) {
  TempDir dir;
  WritePicture(dir / "logo.png");
  // The table's name fits the file system's 255 bytes; with -preview.png it does not.
  const std::string table = dir / (std::string(246, 't') + ".c");
  // 246 + 2 = 248 bytes for the table, but 246 + 12 = 258 for a preview even without the .c. The
  // earlier content is there to show that the run stops before it touches the table.
  WriteFile(table, "the earlier table\n");
  const testing::CommandResult run =
      RunCommand({kConvert, "--preview", "-o", table, dir / "logo.png"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Invalid filename: the name is too long for the file system"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadFile(table), "the earlier table\n");
}

// The limits differ by version: for LVGL 9 the product counts, and 30000 x 30000 = 900000000 is
// far above 16777216; for LVGL 8 each side counts, and 30000 is above 2047.
TEST(RunRefusalTest, LvglImagesKeepTheTablesLimitOfPixels) {
  struct Case {
    std::string picture;
    std::vector<std::string> format;
    std::string message;
  };
  const Case cases[] = {
      // A 54-byte header that declares 30000 x 30000 pixels.
      {kData + "/bmp/c_30000x30000_rgb24.bmp",
       {"--lvgl", "9", "--format", "rgb565"},
       "Cannot convert a picture of 30000x30000 px to an LVGL 9 image: Quillark writes images of "
       "at most 16777216 pixels"},
      {kData + "/jpeg-cases/huge_prog_c420_8000x65500.jpg",
       {"--lvgl", "9", "--format", "argb8888"},
       "of 8000x65500 px to an LVGL 9 image"},
      {kData + "/bmp/c_30000x30000_rgb24.bmp",
       {"--lvgl", "8"},
       "to an LVGL 8 image: its header holds 1 to 2047 pixels in each direction"},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so that nothing left by one run can show up in the listing of
    // the next.
    TempDir dir;
    std::vector<std::string> command{kConvert};
    command.insert(command.end(), c.format.begin(), c.format.end());
    // The output is sent to the empty folder while the picture stays in the data folder, so a
    // single file in the listing below would be one the run wrote.
    command.insert(command.end(), {"-o", dir / "image.c", c.picture});
    const testing::CommandResult run = RunCommand(command);
    // All cases share one test, so the picture's path is printed to help tell which one failed.
    EXPECT_EQ(run.status, 1) << c.picture;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(ListFolder(dir.path()), "");
  }
}

}  // namespace
}  // namespace quillark
