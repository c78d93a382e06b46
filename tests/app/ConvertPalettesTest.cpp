// quillark-convert --palette and --format planes, run as a process: palette files that fail the
// run before anything is written, palettes of more or fewer colours than the format takes,
// planes read back through the firmware as the same palette's index table, and the AVR warning
// of each plane.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "firmware/quillark_indices.h"
#include "firmware/quillark_planes.h"
#include "tests/app/ConvertRun.h"
#include "tests/app/RunCommand.h"
#include "tests/support/ArrayValues.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/Xorshift.h"

namespace quillark {
namespace {

using testing::ArrayBytes;
using testing::kConvert;
using testing::Picture;
using testing::ReadFile;
using testing::RunCommand;
using testing::TempDir;
using testing::WriteFile;

constexpr char kPhoto[] = "jpeg/c420_photo_255x255_q75.jpg";

// The names in a folder, in byte order.
std::set<std::string> Names(const TempDir& dir) {
  // directory_iterator gives entries in no specified order; the set makes the result comparable
  // with a literal list.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.insert(entry.path().filename().string());
  return names;
}

// A palette file that cannot be read fails every picture of the run before any is written.
TEST(ConvertPalettesTest, ABadPaletteFileWritesNothing) {
  // The text is the palette file's content, and why is the part of the error between the quoted
  // path and the final full stop.
  struct Case {
    std::string text;
    std::string why;
  };
  const Case cases[] = {
      {"#000000\n#FFFFFF\n#FF00\n",
       "line 3 (\"#FF00\") is not a colour: give #RRGGBB, RRGGBB or 0xRRGGBB"},
      {"GIMP Palette\n# inks\n0 0 0\n255 255 300 white\n",
       "line 4 (\"255 255 300 white\") is not a colour: give red, green and blue, each 0 to 255, "
       "and perhaps a name"},
      // Read before its colours are counted against the format's entries.
      {"#000000\n#FFFFFF\n#FF0000\n#00FF00\n#0000FF\nwhite\n",
       "line 6 (\"white\") is not a colour: "
       "give #RRGGBB, RRGGBB or 0xRRGGBB"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string first = Picture(dir, kPhoto, "first");
    const std::string second = Picture(dir, "bmp/c_10x5_rgb24.bmp", "second");
    WriteFile(dir / "inks.txt", c.text);
    // Two pictures are named, yet the error is expected once and without a picture's name, as the
    // palette belongs to the whole run.
    const auto result = RunCommand(
        {kConvert, "--format", "index2", "--header", "--palette", dir / "inks.txt", first, second});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "quillark-convert: Cannot read the palette \"" + (dir / "inks.txt") +
                              "\": " + c.why + ".\n");
    // Only the three inputs may remain. With --header in the command, a stray header would show
    // here as well as a stray table.
    EXPECT_EQ(Names(dir), (std::set<std::string>{"first.jpg", "inks.txt", "second.bmp"}));
  }
}

TEST(ConvertPalettesTest, ANameNeitherBuiltInNorAFileWritesNothing) {
  TempDir dir;
  const std::string picture = Picture(dir, kPhoto, "pic");
  // The value is a full path that names no file. It has to fail as a file that cannot be opened,
  // with the built-in names listed as a help.
  const auto result =
      RunCommand({kConvert, "--format", "planes", "--palette", dir / "bwz", picture});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "quillark-convert: Cannot open file \"" + (dir / "bwz") +
                            "\". No such file or directory, and no palette is built in by that "
                            "name (bw, bwr, bwy, acep7 or spectra6)\n");
  EXPECT_EQ(Names(dir), std::set<std::string>{"pic.jpg"});
}

// More colours than the format indexes, or other than the three inks of planes: a wrong command
// line that names both counts.
TEST(ConvertPalettesTest, RefusesPalettesTheFormatCannotTake) {
  TempDir dir;
  const std::string picture = Picture(dir, kPhoto, "pic");
  std::string many;
  // The remainder keeps the number between 10 and 99, two digits, so each line is a valid #RRGGBB.
  // The 300 lines hold only 90 different colours, and the message must still say 300: entries are
  // counted, not distinct colours.
  for (int i = 0; i < 300; ++i)
    many += "#0000" + std::to_string(10 + i % 90) + "\n";
  WriteFile(dir / "many.txt", many);
  const std::string two = dir / "two.gpl";
  WriteFile(two, "GIMP Palette\n0 0 0\n255 255 255\n");
  // Each case pairs the options with the message they must bring. The index formats set an upper
  // limit, while planes needs exactly three, so it is tried with two colours and with seven.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--format", "index2", "--palette", "acep7"},
       "--palette acep7 holds 7 colours, more than the 4 that --format index2 takes"},
      {{"--format", "index1", "--palette", "bwr"},
       "--palette bwr holds 3 colours, more than the 2 that --format index1 takes"},
      {{"--lvgl", "9", "--format", "i1", "--palette", "spectra6"},
       "--palette spectra6 holds 7 colours, more than the 2 that --lvgl 9 --format i1 takes"},
      {{"--format", "index8", "--palette", dir / "many.txt"},
       "--palette " + (dir / "many.txt") +
           " holds 300 colours, more than the 256 that --format "
           "index8 takes"},
      {{"--format", "planes", "--palette", two},
       "--palette " + two + " holds 2 colours, and --format planes takes 3"},
      {{"--format", "planes", "--palette", "acep7"},
       "--palette acep7 holds 7 colours, and --format planes takes 3"},
  };
  for (const auto& [options, message] : cases) {
    std::vector<std::string> command{kConvert};
    command.insert(command.end(), options.begin(), options.end());
    command.push_back(picture);
    const auto result = RunCommand(command);
    // Status 2 and the hint at --help mark a wrong command line; a palette that cannot be read
    // ends with status 1 in the tests above.
    EXPECT_EQ(result.status, 2) << message;
    EXPECT_EQ(result.err, "quillark-convert: " + message +
                              "\nTry 'quillark-convert --help' for more information.\n");
  }
  // One folder serves all the cases, so this single check at the end covers every refused run.
  EXPECT_EQ(Names(dir), (std::set<std::string>{"many.txt", "pic.jpg", "two.gpl"}));
}

// Planes and the index table of the same palette choose the same inks, pixel for pixel, as the
// firmware reads them; the report line counts both planes.
TEST(ConvertPalettesTest, PlanesInkWhatTheSamePalettesIndexTableIndexes) {
  for (const std::string palette : {"bwr", "bwy"}) {
    for (const std::string dither : {"none", "ordered", "diffusion"}) {
      SCOPED_TRACE(palette + " " + dither);
      TempDir dir;
      const std::string picture = Picture(dir, kPhoto, "pic");
      std::vector<std::string> options{"--palette", palette};
      // Without dithering the option is left out altogether, so that case also covers the default.
      if (dither != "none") options.insert(options.end(), {"--dither", dither});
      // The planes are written inverted and the index table is not, yet both have to read back as
      // the same inks.
      std::vector<std::string> planes{kConvert,   "--format", "planes",
                                      "--invert", "-o",       dir / "planes.c"};
      std::vector<std::string> index{kConvert, "--format", "index2", "-o", dir / "index.c"};
      // Both commands get the same palette, dithering and picture from one place, so they differ
      // only in format, inversion and output file.
      for (std::vector<std::string>* command : {&planes, &index}) {
        command->insert(command->end(), options.begin(), options.end());
        command->push_back(picture);
      }
      const auto run = RunCommand(planes);
      ASSERT_EQ(run.status, 0) << run.err;
      // A row of 255 pixels at one bit each takes 32 bytes, so a plane is 32 * 255 = 8160 bytes
      // and the two make 16320.
      EXPECT_EQ(run.out,
                picture + " -> " + (dir / "planes.c") + ": 255x255 px, 16320 bytes, 3 colours\n");
      ASSERT_EQ(RunCommand(index).status, 0);
      const std::string planesText = ReadFile(dir / "planes.c");
      // The arrays are named after the picture, pic, and not after the output file, planes.c.
      const std::vector<uint8_t> black =
          ArrayBytes(planesText, "const uint8_t pic_black[] PROGMEM =");
      const std::vector<uint8_t> colour =
          ArrayBytes(planesText, "const uint8_t pic_colour[] PROGMEM =");
      const std::vector<uint8_t> indices =
          ArrayBytes(ReadFile(dir / "index.c"), "const uint8_t pic[] PROGMEM =");
      // The firmware's reader is handed 32 * 255 as a length below, so the array must be that long
      // before any pixel is read.
      ASSERT_EQ(black.size(), 32u * 255);
      int inked[3] = {0, 0, 0};
      for (uint16_t y = 0; y < 255; ++y) {
        for (uint16_t x = 0; x < 255; ++x) {
          const int ink =
              quillark_plane_pixel(black.data(), colour.data(), 32 * 255, 255, 255, 1, x, y);
          const int entry = quillark_index(indices.data(), indices.size(), QUILLARK_FORMAT_INDEX2,
                                           255, 255, x, y);
          // The palettes run black, paper, colour: entry 0 must be inked black, entry 2 in the
          // colour, and entry 1 left as paper.
          ASSERT_EQ(ink, entry == 0   ? QUILLARK_PLANE_BLACK
                         : entry == 2 ? QUILLARK_PLANE_COLOUR
                                      : QUILLARK_PLANE_PAPER)
              << x << ", " << y;
          ++inked[ink];
        }
      }
      // Agreement would mean little if the picture used one ink throughout, so each of the three
      // has to occur at least once.
      EXPECT_GT(inked[QUILLARK_PLANE_BLACK], 0);
      EXPECT_GT(inked[QUILLARK_PLANE_COLOUR], 0);
      EXPECT_GT(inked[QUILLARK_PLANE_PAPER], 0);
    }
  }
}

// Each plane is an object of its own in an AVR's program memory, and warned of by its length.
TEST(ConvertPalettesTest, WarnsOfAPlaneThatOutgrowsAnAvrObject) {
  TempDir dir;
  // The sizes lie either side of the limit. 400x660 gives 50 * 660 = 33000 bytes a plane, over
  // 32767. 300x800 gives 38 * 800 = 30400, under it, although its two planes together take 60800;
  // a warning there would mean that the sum was being judged.
  for (const auto& [width, height, warned] :
       {std::tuple{400, 660, true}, std::tuple{300, 800, false}}) {
    Raster picture{width, height, {}};
    testing::Xorshift random;
    // The mask keeps the 24 bits of a colour.
    for (int i = 0; i < width * height; ++i)
      picture.colours.push_back(random.Next() & 0xFFFFFF);
    const std::string path = dir / "noise.png";
    testing::WritePng(path, picture);
    const auto result = RunCommand({kConvert, "--format", "planes", "-o", dir / "noise.c", path});
    ASSERT_EQ(result.status, 0) << result.err;
    // The width is rounded up to whole bytes before multiplying, so 300 pixels take 38 bytes a row
    // and not 37.5.
    const size_t plane = (static_cast<size_t>(width) + 7) / 8 * height;
    EXPECT_EQ(result.err, warned ? "quillark-convert: " + path +
                                       ": warning: the table's arrays of " + std::to_string(plane) +
                                       " bytes do not fit one object in an AVR's program memory "
                                       "(avr-gcc allows at most 32767 bytes)\n"
                                 : "")
        << width << "x" << height;
  }
}

}  // namespace
}  // namespace quillark
