// quillark-convert's options for the panel: --swap-bytes, --dither and --preview.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/app/ExpectedTable.h"
#include "tests/app/RunCommand.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::ReadFile;
using testing::RunCommand;
using testing::TableBody;
using testing::TableText;
using testing::TempDir;

const std::string kConvert = QUILLARK_CONVERT;
const std::string kData = QUILLARK_TEST_DATA;
constexpr char kGradient[] = "bmp/g_rgb24.bmp";  // 127 x 64, colour ramps
constexpr char kPhoto[] = "jpeg/c420_photo_255x255_q75.jpg";

std::string Picture(const TempDir& dir, const std::string& corpusFile) {
  const std::string path = dir / ("pic" + std::filesystem::path(corpusFile).extension().string());
  std::filesystem::copy_file(kData + "/" + corpusFile, path);
  return path;
}

// The pixels a corpus picture decodes to.
Raster Expected(const std::string& corpusFile) {
  const std::filesystem::path file(corpusFile);
  return testing::ReadPng(kData + "/" + file.parent_path().string() + "/expected/" +
                          file.stem().string() + ".png");
}

std::string Report(const std::string& picture, const std::string& table, const Raster& expected,
                   size_t words, const std::string& more = "") {
  return picture + " -> " + table + ": " + std::to_string(expected.width) + "x" +
         std::to_string(expected.height) + " px, " + std::to_string(words) + " words" + more + "\n";
}

class SwapBytesTest : public ::testing::TestWithParam<bool> {};

TEST_P(SwapBytesTest, WritesThePixelWordsSwapped) {
  const bool compressed = GetParam();
  TempDir dir;
  const std::string picture = Picture(dir, kPhoto);
  std::vector<std::string> command{kConvert, "--swap-bytes", picture};
  if (!compressed) command.push_back("-u");
  const auto result = RunCommand(command);

  const Raster expected = Expected(kPhoto);
  const auto body = testing::SwappedBody(TableBody(expected, compressed), compressed);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, Report(picture, dir / "pic.c", expected, body.size() + 1));
  EXPECT_EQ(ReadFile(dir / "pic.c"), TableText("pic", compressed, 255, 255, body));
}

INSTANTIATE_TEST_SUITE_P(Tables, SwapBytesTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Compressed" : "Plain"; });

TEST(DitherTest, OrderedFollowsTheBayerMatrixAndReportsWhatItCost) {
  TempDir dir;
  const std::string picture = Picture(dir, kGradient);
  const auto result = RunCommand({kConvert, "--dither", "ordered", picture});

  const Raster expected = Expected(kGradient);
  const auto body = TableBody(testing::OrderedPixelWords(expected), true);
  const long added =
      static_cast<long>(body.size()) - static_cast<long>(TableBody(expected, true).size());
  ASSERT_GT(added, 0);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, Report(picture, dir / "pic.c", expected, body.size() + 1,
                               " (dithering: +" + std::to_string(added) + ")"));
  EXPECT_EQ(ReadFile(dir / "pic.c"), TableText("pic", true, 127, 64, body));
}

TEST(DitherTest, DiffusionReportsWhatItCost) {
  TempDir dir;
  const std::string picture = Picture(dir, kGradient);
  const auto result = RunCommand({kConvert, "--dither=diffusion", picture});

  const Raster expected = Expected(kGradient);
  const size_t words = testing::TableWords(ReadFile(dir / "pic.c")).size();
  const long added =
      static_cast<long>(words) - static_cast<long>(TableBody(expected, true).size() + 1);
  ASSERT_GT(added, 0);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, Report(picture, dir / "pic.c", expected, words,
                               " (dithering: +" + std::to_string(added) + ")"));
}

// One word a pixel whatever the colours: there is no cost to report.
TEST(DitherTest, PlainTablesReportNoCost) {
  TempDir dir;
  const std::string picture = Picture(dir, kGradient);
  const auto result = RunCommand({kConvert, "-u", "--dither", "diffusion", picture});
  const Raster expected = Expected(kGradient);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, Report(picture, dir / "pic.c", expected, 127 * 64 + 1));
  EXPECT_NE(ReadFile(dir / "pic.c"), TableText("pic", false, 127, 64, TableBody(expected, false)));
}

// What a table shows, decoded here from its text: runs expanded, bytes swapped back, each
// channel's top bits repeated below it.
Raster Shown(const std::vector<uint16_t>& words, bool compressed, bool swapped) {
  Raster shown{words[0] >> 8, words[0] & 0xFF, {}};
  const auto add = [&](uint16_t word, size_t count) {
    if (swapped) word = static_cast<uint16_t>(word << 8 | word >> 8);
    const int r = word >> 11, g = word >> 5 & 63, b = word & 31;
    shown.colours.insert(
        shown.colours.end(), count,
        RGB(static_cast<uint8_t>(r * 8 + r / 4), static_cast<uint8_t>(g * 4 + g / 16),
            static_cast<uint8_t>(b * 8 + b / 4)));
  };
  for (size_t i = 1; i < words.size(); ++i) {
    if (compressed && i + 2 < words.size() && words[i + 1] == words[i]) {
      add(words[i], words[i + 2]);
      i += 2;
    } else {
      add(words[i], 1);
    }
  }
  return shown;
}

struct PreviewCase {
  const char* name;
  const char* picture;
  std::vector<std::string> options;
  const char* table;  // relative to the picture's folder
  const char* preview;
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
  std::filesystem::create_directory(dir / "out");
  const std::string picture = Picture(dir, c.picture);
  std::vector<std::string> command{kConvert, "--preview"};
  for (const std::string& option : c.options)
    command.push_back(option == "OUT" ? dir / c.table : option);
  command.push_back(picture);
  const auto result = RunCommand(command);

  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const Raster preview = testing::ReadPng(dir / c.preview);
  const Raster shown = Shown(testing::TableWords(ReadFile(dir / c.table)), c.compressed, c.swapped);
  const Raster expected = Expected(c.picture);
  EXPECT_EQ(preview.width, expected.width);
  EXPECT_EQ(preview.height, expected.height);
  EXPECT_EQ(preview.colours, shown.colours);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PreviewTest,
    ::testing::Values(
        PreviewCase{"Compressed", kPhoto, {}, "pic.c", "pic-preview.png", true, false},
        PreviewCase{"Plain", kGradient, {"-u"}, "pic.c", "pic-preview.png", false, false},
        PreviewCase{
            "CompressedSwapped", kPhoto, {"--swap-bytes"}, "pic.c", "pic-preview.png", true, true},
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
        PreviewCase{"BesideAnOutput",
                    kGradient,
                    {"-o", "OUT"},
                    "out/logo.v2.h",
                    "out/logo.v2-preview.png",
                    true,
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// The preview comes after the table: when it cannot be written the table is there and
// reported, the failure too, and nothing is left half-written.
TEST(PreviewTest, AFailingPreviewIsReportedAfterItsTable) {
  TempDir dir;
  const std::string picture = Picture(dir, kGradient);
  std::filesystem::create_directory(dir / "pic-preview.png");
  const auto result = RunCommand({kConvert, "--preview", picture});

  const Raster expected = Expected(kGradient);
  const auto body = TableBody(expected, true);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, Report(picture, dir / "pic.c", expected, body.size() + 1));
  EXPECT_EQ(result.err, "quillark-convert: " + picture + ": Cannot write the preview \"" +
                            dir / "pic-preview.png" + "\": File access denied.\n");
  EXPECT_EQ(ReadFile(dir / "pic.c"), TableText("pic", true, 127, 64, body));
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"pic.bmp", "pic.c", "pic-preview.png"}));
}

TEST(PreviewTest, RefusesToOverwriteThePicture) {
  TempDir dir;
  const std::string picture = Picture(dir, kGradient);
  std::filesystem::create_symlink(picture, dir / "out-preview.png");
  const std::string before = ReadFile(picture);
  const auto result = RunCommand({kConvert, "--preview", "-o", dir / "out.c", picture});

  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "quillark-convert: " + picture + ": Cannot write the preview to \"" +
                            dir / "out-preview.png" + "\": it is the picture itself.\n");
  EXPECT_EQ(ReadFile(picture), before);
  EXPECT_FALSE(std::filesystem::exists(dir / "out.c"));
}

}  // namespace
}  // namespace quillark
