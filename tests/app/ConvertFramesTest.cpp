// quillark-convert --frames, run as a process: every frame of an animation in each family of
// formats and in LVGL 8 and 9, each as its still picture alone would be written, then the
// delays (and LVGL's frames array), one header declaring them all; the delays a table cannot
// hold; the frames before the damage of a damaged GIF; a picture of one frame; the names of a
// run's frames against the other pictures'; the reader's limits, with and without --frames;
// and the preview of every frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/app/RunCommand.h"
#include "tests/gif/GifBytes.h"
#include "tests/support/PngFile.h"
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
const std::vector<uint32_t> kFour{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                  RGB(231, 182, 41)};

// The screen's indices as each of the three frames of Animation() leaves it: the first covers
// the 4 x 3 screen, the second its middle two columns' lower rows, the third its top row.
const std::vector<int> kShown[] = {
    {0, 1, 2, 3, 1, 2, 3, 0, 2, 3, 0, 1},
    {0, 1, 2, 3, 1, 3, 2, 0, 2, 1, 0, 1},
    {2, 2, 2, 2, 1, 3, 2, 0, 2, 1, 0, 1},
};

// Shown for 100, 200 and 0 ms (the last has no graphic control extension).
std::string Animation() {
  return Header(4, 3, kFour) + Control(1, 10) + Descriptor(0, 0, 4, 3) + Lzw(kShown[0]) +
         Control(1, 20) + Descriptor(1, 1, 2, 2) + Lzw({3, 2, 1, 0}) + Descriptor(0, 0, 4, 1) +
         Lzw({2, 2, 2, 2}) + kTrailer;
}

// Frame k of Animation() as a still picture: one frame of the screen as the frame leaves it.
std::string Still(int frame) {
  return Header(4, 3, kFour) + Descriptor(0, 0, 4, 3) + Lzw(kShown[frame]) + kTrailer;
}

// The file without what opens it: from its first definition on.
std::string WithoutOpening(const std::string& file) {
  static const std::regex kDefinition("(^|\n)(static )?const ");
  std::smatch found;
  if (!std::regex_search(file, found, kDefinition)) return file;
  return file.substr(static_cast<size_t>(found.position(0) + found.length(1)));
}

// The lines of the text that begin with `start`.
std::vector<std::string> LinesStarting(const std::string& text, const std::string& start) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size());
    if (text.compare(at, start.size(), start) == 0) lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// The units a report line counts: "... px, 42 words".
size_t ReportedUnits(const std::string& line) {
  static const std::regex kUnits(" px, ([0-9]+) (words|bytes)");
  std::smatch found;
  return std::regex_search(line, found, kUnits) ? std::stoul(found[1]) : 0;
}

struct FormatCase {
  const char* name;
  std::vector<std::string> options;
  std::string size = "4x3 px";  // as the report line gives it
};

void PrintTo(const FormatCase& c, std::ostream* out) {
  *out << c.name;
}

bool IsLvgl(const FormatCase& c) {
  return !c.options.empty() && c.options.front() == "--lvgl";
}

class ConvertFramesTest : public ::testing::TestWithParam<FormatCase> {};

// The frames' file holds each frame as its still picture converted alone would be, in frame
// order, under its frame's name; the delays after them; the tables' header declares what the
// stills' headers declare, the count and the delays.
TEST_P(ConvertFramesTest, WritesEachFrameAsItsStillAloneThenTheDelays) {
  const FormatCase& c = GetParam();
  const bool lvgl = IsLvgl(c);
  TempDir dir;
  std::vector<std::string> options = c.options;
  if (!lvgl) options.insert(options.end(), {"--header", "--mask"});
  testing::WriteFile(dir / "anim.gif", Animation());
  std::vector<std::string> command{kConvert, "--frames", "-n", "anim", "-o", dir / "anim.c"};
  command.insert(command.end(), options.begin(), options.end());
  command.push_back(dir / "anim.gif");
  const auto result = RunCommand(command);
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string outputs = (dir / "anim.c") + (lvgl ? "" : ", " + (dir / "anim.h"));
  EXPECT_TRUE(result.out.starts_with((dir / "anim.gif") + " -> " + outputs + ": 3 frames of " +
                                     c.size + ", "))
      << result.out;
  const std::string frames = ReadFile(dir / "anim.c");
  const std::string header = lvgl ? "" : ReadFile(dir / "anim.h");

  size_t units = 0;
  size_t after = 0;
  for (int frame = 0; frame < 3; ++frame) {
    const std::string name = "anim_" + std::to_string(frame);
    const std::filesystem::path folder = dir.path() / name;
    std::filesystem::create_directory(folder);
    testing::WriteFile(folder / "still.gif", Still(frame));
    std::vector<std::string> still{kConvert, "-n", name, "-o", folder / "anim.c"};
    still.insert(still.end(), options.begin(), options.end());
    still.push_back(folder / "still.gif");
    const auto stillResult = RunCommand(still);
    ASSERT_EQ(stillResult.status, 0) << stillResult.err;
    units += ReportedUnits(stillResult.out);
    // The first frame opens the file as the still does; the others follow it, a blank line
    // after each.
    const std::string file = ReadFile(folder / "anim.c");
    const std::string expected = (frame == 0 ? file : WithoutOpening(file)) + "\r\n";
    ASSERT_EQ(frames.substr(after, expected.size()), expected) << name;
    after += expected.size();
    if (lvgl) continue;
    // Its macros and declarations; its guard is the animation's.
    const std::string stillHeader = ReadFile(folder / "anim.h");
    const std::string guard = "#define ANIM_" + std::to_string(frame) + "_H\r";
    for (const std::string& start : {std::string("#define ANIM_"), std::string("extern const ")}) {
      for (const std::string& line : LinesStarting(stillHeader, start)) {
        if (line != guard) {
          EXPECT_NE(header.find(line), std::string::npos) << line;
        }
      }
    }
  }
  EXPECT_EQ(ReportedUnits(result.out), units);
  if (lvgl) {
    const std::string type = c.options[1] == "9" ? "lv_image_dsc_t" : "lv_img_dsc_t";
    EXPECT_EQ(frames.substr(after), "extern const " + type +
                                        " * const anim_frames[];\r\n"
                                        "const " +
                                        type +
                                        " * const anim_frames[] = {\r\n"
                                        "  &anim_0,\r\n  &anim_1,\r\n  &anim_2,\r\n};\r\n\r\n"
                                        "extern const uint32_t anim_delays[];\r\n"
                                        "const uint32_t anim_delays[] = {\r\n"
                                        "  100,200,0,\r\n};\r\n");
  } else {
    EXPECT_EQ(frames.substr(after),
              "const uint16_t anim_delays[] PROGMEM =  //Delays: how long each frame "
              "shows, in milliseconds\r\n{\r\n100,200,0,};\r\n");
    EXPECT_NE(header.find("#ifndef ANIM_H\r\n"), std::string::npos);
    EXPECT_NE(header.find("#define ANIM_FRAMES 3\r\n"), std::string::npos);
    EXPECT_NE(header.find("extern const uint16_t anim_delays[ANIM_FRAMES] PROGMEM;\r\n"),
              std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ConvertFramesTest,
    ::testing::Values(
        FormatCase{"rgb565", {}}, FormatCase{"rgb565_plain_swapped", {"-u", "--swap-bytes"}},
        FormatCase{"rgb565_extended_dithered", {"--extended", "--dither", "ordered"}},
        FormatCase{"mono", {"--format", "mono"}}, FormatCase{"pages", {"--format", "pages"}},
        FormatCase{"grey4", {"--format", "grey4", "--dither", "atkinson"}},
        FormatCase{"index2", {"--format", "index2"}}, FormatCase{"rgb332", {"--format", "rgb332"}},
        FormatCase{"lvgl9_rgb565", {"--lvgl", "9"}},
        FormatCase{"lvgl9_argb8888", {"--lvgl", "9", "--format", "argb8888"}},
        FormatCase{"lvgl9_i2", {"--lvgl", "9", "--format", "i2"}},
        FormatCase{"lvgl8_true_color", {"--lvgl", "8", "--swap-bytes"}},
        FormatCase{"lvgl8_indexed_2bit", {"--lvgl", "8", "--format", "indexed_2bit"}},
        FormatCase{"planes", {"--format", "planes", "--palette", "bwr"}},
        FormatCase{"index1_given_palette", {"--format", "index1", "--palette", "bw"}},
        FormatCase{"lvgl9_rle", {"--lvgl", "9", "--format", "argb8888", "--compress", "rle"}},
        FormatCase{"lvgl9_lz4", {"--lvgl", "9", "--compress", "lz4"}},
        FormatCase{"lvgl8_depth32", {"--lvgl", "8", "--depth", "32"}},
        // Every frame through the same transforms.
        FormatCase{"cropped", {"-u", "--crop", "1,1,3x2"}, "3x2 px from 4x3 px"},
        FormatCase{"turned_and_mirrored",
                   {"--format", "index4", "--rotate", "90", "--flip", "h"},
                   "3x4 px from 4x3 px"},
        FormatCase{"lvgl9_resized",
                   {"--lvgl", "9", "--format", "argb8888", "--resize", "8x", "--filter", "box"},
                   "8x6 px from 4x3 px"}),
    [](const auto& info) { return std::string(info.param.name); });

// A trim would find a border, and a size, of each frame's own; LVGL's image file holds one
// image.
TEST(ConvertFramesRefusalTest, RefusesToTrimTheFramesOrWriteThemAsOneImageFile) {
  TempDir dir;
  testing::WriteFile(dir / "anim.gif", Animation());
  const struct {
    std::vector<std::string> options;
    std::string message;
  } kRefusals[] = {
      {{"--trim"},
       "--trim and --frames do not go together: each frame would be trimmed to a size of its "
       "own; --crop keeps one rectangle of every frame"},
      {{"--lvgl", "9", "--binary"},
       "--binary and --frames do not go together: an image file holds one image"},
  };
  for (const auto& refusal : kRefusals) {
    std::vector<std::string> command{kConvert, "--frames"};
    command.insert(command.end(), refusal.options.begin(), refusal.options.end());
    command.push_back(dir / "anim.gif");
    const auto result = RunCommand(command);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "quillark-convert: " + refusal.message +
                              "\nTry 'quillark-convert --help' for more information.\n");
  }
  EXPECT_EQ(testing::ListFolder(dir.path()), "anim.gif\n");
}

// uneven_delays.gif shows its last frame for 65540 ms.
TEST(ConvertFramesDelaysTest, ATableHoldsDelaysUpTo65535AndLvglAnyDelay) {
  TempDir dir;
  const std::string picture = std::string(QUILLARK_TEST_DATA) + "/gif/uneven_delays.gif";
  const auto table =
      RunCommand({kConvert, "--frames", "-u", "-n", "u", "-o", dir / "u.c", picture});
  ASSERT_EQ(table.status, 0) << table.err;
  EXPECT_TRUE(ReadFile(dir / "u.c").ends_with("{\r\n0,100,250,0,70,65535,};\r\n"));
  EXPECT_EQ(table.err, "quillark-convert: " + picture +
                           ": warning: 1 frame shows longer than a table's delays hold: 65535 ms "
                           "in the delays' array\n");
  const auto image =
      RunCommand({kConvert, "--frames", "--lvgl", "9", "-n", "u", "-o", dir / "l.c", picture});
  ASSERT_EQ(image.status, 0) << image.err;
  EXPECT_EQ(image.err, "");
  EXPECT_TRUE(ReadFile(dir / "l.c").ends_with("{\r\n  0,100,250,0,70,65540,\r\n};\r\n"));
}

// LZW codes of 3 bits (a minimum code size of 2: clear 4, end 5, the first new code 6).
std::string Codes(const std::vector<int>& codes) {
  return testing::LzwCodes(codes, 3, 2);
}

struct DamageCase {
  const char* name;
  std::string file;
  int frames;
  std::string reason;
};

void PrintTo(const DamageCase& c, std::ostream* out) {
  *out << c.name;
}

const std::string kAnimation = Animation();
const std::string kTwoFrames = Header(4, 3, kFour) + Control(1, 10) + Descriptor(0, 0, 4, 3) +
                               Lzw(kShown[0]) + Control(1, 20) + Descriptor(1, 1, 2, 2) +
                               Lzw({3, 2, 1, 0});

class ConvertFramesDamageTest : public ::testing::TestWithParam<DamageCase> {};

// The frames before the damage are written, with their delays and count, and a warning says
// why the rest are not; without --frames the first frame is the picture, as ever.
TEST_P(ConvertFramesDamageTest, WritesTheFramesBeforeTheDamage) {
  const DamageCase& c = GetParam();
  TempDir dir;
  const std::string picture = dir / "cut.gif";
  testing::WriteFile(picture, c.file);
  const auto result = RunCommand({kConvert, "--frames", "--header", "-u", "-n", "cut", picture});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string frames = c.frames == 1 ? "1 frame" : std::to_string(c.frames) + " frames";
  EXPECT_TRUE(result.out.starts_with(picture + " -> " + (dir / "cut.c") + ", " + (dir / "cut.h") +
                                     ": " + frames + " of 4x3 px, "))
      << result.out;
  EXPECT_EQ(result.err, "quillark-convert: " + picture +
                            ": warning: the GIF data is damaged or ends early (" + c.reason +
                            "); only its first " +
                            (c.frames == 1 ? "frame was" : frames + " were") + " read\n");
  const std::string table = ReadFile(dir / "cut.c");
  const std::string header = ReadFile(dir / "cut.h");
  for (int frame = 0; frame < 3; ++frame) {
    const std::string name = "cut_" + std::to_string(frame);
    EXPECT_EQ(table.find("const uint16_t " + name + "[]") != std::string::npos, frame < c.frames)
        << name;
    EXPECT_EQ(header.find(" " + name + "[") != std::string::npos, frame < c.frames) << name;
  }
  EXPECT_TRUE(table.ends_with(c.frames == 1 ? "{\r\n100,};\r\n" : "{\r\n100,200,};\r\n"));
  EXPECT_NE(header.find("#define CUT_FRAMES " + std::to_string(c.frames) + "\r\n"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, ConvertFramesDamageTest,
    ::testing::Values(
        DamageCase{"CutInTheThirdFramesData", kAnimation.substr(0, kAnimation.size() - 4), 2,
                   "the file is cut short in frame 3"},
        DamageCase{"SecondFramesCodesDamaged",
                   Header(4, 3, kFour) + Control(1, 10) + Descriptor(0, 0, 4, 3) + Lzw(kShown[0]) +
                       Control(1, 20) + Descriptor(1, 1, 2, 2) + Codes({4, 0, 7, 7, 7, 5}) +
                       kTrailer,
                   1, "the compressed pixel data is damaged in frame 2"},
        DamageCase{"ThirdFramesColourIndexPastTheTable",
                   kTwoFrames + Descriptor(0, 0, 4, 1, {kFour[0], kFour[1]}, 1) +
                       Lzw({0, 1, 2, 1}) + kTrailer,
                   2,
                   "frame 3 uses colour index 2, past the end of its colour table of 2 entries"}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture of one frame, of any kind, is written as an animation of that frame: frame 0, its
// delay 0, and for LVGL the frames array of it alone.
TEST(ConvertFramesOneFrameTest, WritesThePictureAsItsOnlyFrame) {
  TempDir dir;
  const std::string bitmap = std::string(QUILLARK_TEST_DATA) + "/bmp/c_10x5_rgb24.bmp";
  const auto table = RunCommand(
      {kConvert, "--frames", "--header", "-u", "-n", "one", "-o", dir / "one.c", bitmap});
  ASSERT_EQ(table.status, 0) << table.err;
  EXPECT_EQ(table.out, bitmap + " -> " + (dir / "one.c") + ", " + (dir / "one.h") +
                           ": 1 frame of 10x5 px, 51 words\n");
  ASSERT_EQ(RunCommand({kConvert, "-u", "-n", "one_0", "-o", dir / "still.c", bitmap}).status, 0);
  const std::string file = ReadFile(dir / "one.c");
  EXPECT_NE(file.find(WithoutOpening(ReadFile(dir / "still.c"))), std::string::npos);
  EXPECT_TRUE(file.ends_with("{\r\n0,};\r\n"));
  EXPECT_NE(ReadFile(dir / "one.h").find("#define ONE_FRAMES 1\r\n"), std::string::npos);

  const std::string png = std::string(QUILLARK_TEST_DATA) + "/png/basn6a08.png";
  const auto image =
      RunCommand({kConvert, "--frames", "--lvgl", "9", "-n", "one", "-o", dir / "l.c", png});
  ASSERT_EQ(image.status, 0) << image.err;
  EXPECT_TRUE(image.out.starts_with(png + " -> " + (dir / "l.c") + ": 1 frame of 32x32 px, "));
  EXPECT_NE(ReadFile(dir / "l.c").find("one_frames[] = {\r\n  &one_0,\r\n};"), std::string::npos);
}

// The frames of two animations of one name would define the same arrays: the run is refused
// before anything is written.
TEST(ConvertFramesNamesTest, RefusesFramesWhoseNamesAreTaken) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "a");
  std::filesystem::create_directories(dir.path() / "b");
  const std::string first = dir / "a/spin.gif", second = dir / "b/spin.gif";
  testing::WriteFile(first, Animation());
  testing::WriteFile(second, Still(1));
  const auto run = RunCommand({kConvert, "--frames", "--mask", first, second});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "quillark-convert: Cannot convert both " + first + " and " + second +
                         " in one run: a frame's array of " + first + " and a frame's array of " +
                         second + " would both be spin_0.\n");

  EXPECT_EQ(testing::ListFolder(dir.path() / "a"), "spin.gif\n");
  EXPECT_EQ(testing::ListFolder(dir.path() / "b"), "spin.gif\n");
}

// Many 1 x 1 frames on a screen of `width` x `height`.
std::string Frames(int count, int width, int height) {
  const std::string frame = testing::Image(0, 0, 1, 1);
  std::string file = Header(width, height, kFour);
  for (int i = 0; i < count; ++i)
    file += frame;
  return file + kTrailer;
}

struct LimitCase {
  const char* name;
  std::string file;
  std::string message;
};

void PrintTo(const LimitCase& c, std::ostream* out) {
  *out << c.name;
}

class ConvertFramesLimitTest : public ::testing::TestWithParam<LimitCase> {};

// What the reader refuses of a whole file it refuses whichever frames are read: the first, or
// all of them.
TEST_P(ConvertFramesLimitTest, RefusesTheFileWithAndWithoutFrames) {
  const LimitCase& c = GetParam();
  TempDir dir;
  const std::string picture = dir / "big.gif";
  testing::WriteFile(picture, c.file);
  for (const bool frames : {false, true}) {
    std::vector<std::string> command{kConvert, "--header", picture};
    if (frames) command.insert(command.begin() + 1, "--frames");
    const auto result = RunCommand(command);
    EXPECT_EQ(result.status, 1) << frames;
    EXPECT_EQ(result.err, "quillark-convert: " + picture + ": GIF error: " + c.message + ".\n")
        << frames;
    EXPECT_EQ(testing::ListFolder(dir.path()), "big.gif\n") << frames;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ConvertFramesLimitTest,
    ::testing::Values(
        LimitCase{"MoreThan65535Frames", Frames(65536, 1, 1),
                  "the file holds more than 65535 frames, the most this reader reads"},
        LimitCase{"FramesPastTheBudget", Frames(17, 4096, 4096),
                  "an animation of 4096x4096 px is too large: its first 17 frames alone hold "
                  "285212672 pixels, more than the 268435456 this reader decodes"}),
    [](const auto& info) { return std::string(info.param.name); });

// The preview shows every frame as the firmware reads it back, one below the other: each as
// the preview of its still.
TEST(ConvertFramesPreviewTest, ShowsTheFramesOneBelowTheOther) {
  TempDir dir;
  testing::WriteFile(dir / "anim.gif", Animation());
  const auto result = RunCommand({kConvert, "--frames", "--preview", "--format", "index1",
                                  "--dither", "diffusion", dir / "anim.gif"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(result.out.starts_with((dir / "anim.gif") + " -> " + (dir / "anim.c") + ", " +
                                     (dir / "anim-preview.png") + ": 3 frames of 4x3 px, "))
      << result.out;
  const Raster preview = testing::ReadPng(dir / "anim-preview.png");
  ASSERT_EQ(preview.width, 4);
  ASSERT_EQ(preview.height, 9);
  for (int frame = 0; frame < 3; ++frame) {
    const std::string still = dir / ("still" + std::to_string(frame) + ".gif");
    testing::WriteFile(still, Still(frame));
    ASSERT_EQ(
        RunCommand({kConvert, "--preview", "--format", "index1", "--dither", "diffusion", still})
            .status,
        0);
    const Raster alone = testing::ReadPng(dir / ("still" + std::to_string(frame) + "-preview.png"));
    const auto begin = preview.colours.begin() + 12 * frame;
    EXPECT_EQ(std::vector<uint32_t>(begin, begin + 12), alone.colours) << frame;
  }
}

}  // namespace
}  // namespace quillark
