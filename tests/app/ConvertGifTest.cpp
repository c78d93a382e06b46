// quillark-convert on GIF pictures, run as a process: the first frame as an RGB565 table,
// its transparency composited onto the background, an index table that keeps the file's one
// palette in its order, and a damaged GIF refused, naming the file, with nothing written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/RunCommand.h"
#include "tests/gif/GifBytes.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::Control;
using testing::Descriptor;
using testing::Header;
using testing::kTrailer;
using testing::Lzw;
using testing::ReadFile;
using testing::RunCommand;
using testing::TempDir;

const std::string kConvert = QUILLARK_CONVERT;

// Colours that RGB565 holds exactly: F800, 07E0, 001F, E5A5 and FFFF.
constexpr uint32_t kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
constexpr uint32_t kGold = RGB(231, 182, 41);

// The words or bytes of the file's array `name` as written in hex, after its opening brace.
std::vector<unsigned> Values(const std::string& text, const std::string& name) {
  std::vector<unsigned> values;
  size_t at = text.find(name + "[] PROGMEM");
  if (at == std::string::npos) return values;
  at = text.find('{', at);
  const size_t end = text.find("};", at);
  for (at = text.find("0x", at); at < end; at = text.find("0x", at + 2)) {
    const size_t digits = text.find_first_not_of("0123456789ABCDEF", at + 2) - (at + 2);
    values.push_back(static_cast<unsigned>(std::stoul(text.substr(at + 2, digits), nullptr, 16)));
  }
  return values;
}

// Two frames on a 4 x 2 screen: the first draws the right three columns, the index 2 of both
// rows transparent; the second, which the table leaves out, all of it.
std::string Animation() {
  return Header(4, 2, {kRed, kGreen, kBlue, kGold}, 2, 3) + Control(1, 10, 2) +
         Descriptor(1, 0, 3, 2) + Lzw({0, 1, 2, 2, 1, 0}) + Control(1, 10) +
         Descriptor(0, 0, 4, 2) + Lzw({3, 3, 3, 3, 3, 3, 3, 3}) + kTrailer;
}

TEST(ConvertGifTest, TheFirstFrameBecomesAnRgb565Table) {
  TempDir dir;
  const std::string picture = dir / "anim.gif";
  testing::WriteFile(picture, Animation());
  const auto result = RunCommand({kConvert, "-u", "-n", "anim", picture});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, picture + " -> " + (dir / "anim.c") + ": 4x2 px, 9 words\n");
  EXPECT_EQ(result.err, "");
  // The screen starts transparent, as the first frame has a transparent index: white here.
  EXPECT_EQ(Values(ReadFile(dir / "anim.c"), "anim"),
            (std::vector<unsigned>{0x0402, 0xFFFF, 0xF800, 0x07E0, 0xFFFF, 0xFFFF, 0xFFFF, 0x07E0,
                                   0xF800}));
  ASSERT_EQ(
      RunCommand({kConvert, "-u", "--background=001F00", "-n", "on", "-o", dir / "on.c", picture})
          .status,
      0);
  EXPECT_EQ(Values(ReadFile(dir / "on.c"), "on"),
            (std::vector<unsigned>{0x0402, 0x00E0, 0xF800, 0x07E0, 0x00E0, 0x00E0, 0x00E0, 0x07E0,
                                   0xF800}));
}

TEST(ConvertGifTest, AnIndexTableKeepsTheFilesPaletteInItsOrder) {
  TempDir dir;
  const std::string picture = dir / "tiles.gif";
  testing::WriteFile(picture, Header(4, 2, {kRed, kGreen, kBlue, kGold}) + Descriptor(0, 0, 4, 2) +
                                  Lzw({3, 2, 1, 0, 0, 1, 2, 3}) + Descriptor(0, 0, 1, 1) +
                                  Lzw({1}) + kTrailer);
  const auto result = RunCommand({kConvert, "--format=index4", picture});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, picture + " -> " + (dir / "tiles.c") + ": 4x2 px, 4 bytes, 4 colours\n");
  const std::string table = ReadFile(dir / "tiles.c");
  EXPECT_EQ(Values(table, "tiles_palette"),
            (std::vector<unsigned>{0xF800, 0x07E0, 0x001F, 0xE5A5}));
  EXPECT_EQ(Values(table, "tiles"), (std::vector<unsigned>{0x32, 0x10, 0x01, 0x23}));
}

TEST(ConvertGifTest, RefusesADamagedGifNamingItAndWritesNothing) {
  TempDir dir;
  const std::string picture = dir / "cut.gif";
  const std::string whole = Animation();
  testing::WriteFile(picture, whole.substr(0, 40));
  const auto result = RunCommand({kConvert, "--header", picture});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "quillark-convert: " + picture + ": GIF error: the file is cut short in frame 1.\n");
  EXPECT_EQ(testing::ListFolder(dir.path()), "cut.gif\n");
}

}  // namespace
}  // namespace quillark
