// Tables across the classic table's limits, written by the table writer, compared with a model
// of the format written here from its description, and read back by the firmware reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "firmware/quillark_table.h"
#include "tests/firmware/MadeTable.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::MadeTable;
using testing::TempDir;

std::string Hex4(uint32_t word) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(word));
  return text;
}

// The words of a table of `pixels` as the format describes them: the size word of a classic
// table (sides of 1 to 255, not asked for the extended header), or 0x0000, the format word
// (0x5100, plus 1 compressed, plus 2 swapped), the width and the height; then the pixels, or
// the items of the run-length stream, runs of at most 65,535.
std::vector<uint32_t> ModelWords(const MadeTable& table, std::vector<PixelWord> pixels) {
  if (table.swapBytes) {
    for (PixelWord& pixel : pixels)
      pixel = static_cast<PixelWord>((pixel & 0xFF) << 8 | pixel >> 8);
  }
  std::vector<uint32_t> words;
  if (table.extended || table.width > 255 || table.height > 255) {
    words = {0, 0x5100u + (table.compressed ? 1u : 0u) + (table.swapBytes ? 2u : 0u),
             static_cast<uint32_t>(table.width), static_cast<uint32_t>(table.height)};
  } else {
    words = {static_cast<uint32_t>(table.width) * 256 + static_cast<uint32_t>(table.height)};
  }
  if (!table.compressed) {
    words.insert(words.end(), pixels.begin(), pixels.end());
    return words;
  }
  for (size_t start = 0; start < pixels.size();) {
    size_t end = start;
    while (end < pixels.size() && pixels[end] == pixels[start])
      ++end;
    size_t left = end - start;
    for (; left > 65535; left -= 65535)
      words.insert(words.end(), {pixels[start], pixels[start], 65535});
    if (left == 1) {
      words.push_back(pixels[start]);
    } else if (left > 1) {
      words.insert(words.end(), {pixels[start], pixels[start], static_cast<uint32_t>(left)});
    }
    start = end;
  }
  return words;
}

// The text of the table of those words: one comment for each header word, the body eight
// words a line, CR LF line ends.
std::string ModelText(const MadeTable& table, const std::vector<uint32_t>& words) {
  std::string text = std::string("const uint16_t pic[] PROGMEM =  //") +
                     (table.compressed ? "Compressed" : "Uncompressed") + " picture\r\n{\r\n";
  size_t body = 1;
  if (words[0] == 0) {
    body = 4;
    text += "0x0000,  //Extended header: format, width, height\r\n";
    text += Hex4(words[1]) + ",  //Format: RGB565, " + (table.compressed ? "compressed" : "plain") +
            (table.swapBytes ? ", swapped" : "") + "\r\n";
    text += Hex4(words[2]) + ",  //Width\r\n";
    text += Hex4(words[3]) + ",  //Height\r\n";
  } else {
    text += Hex4(words[0]) + ",  //Width (MSB)& Height (LSB)\r\n";
  }
  for (size_t i = body; i < words.size(); ++i) {
    text += Hex4(words[i]) + ",";
    if ((i - body) % 8 == 7) text += "\r\n";
  }
  return text + "};\r\n";
}

// Every "0x" and four hex digits of a table's text, in order.
std::vector<uint16_t> WordsOf(const std::string& text) {
  std::vector<uint16_t> words;
  for (size_t at = text.find("0x"); at != std::string::npos; at = text.find("0x", at + 6))
    words.push_back(static_cast<uint16_t>(std::stoul(text.substr(at + 2, 4), nullptr, 16)));
  return words;
}

enum class Pixels { Made, OneColour };

struct LargeCase {
  const char* name;
  MadeTable table;
  Pixels pixels;
  uint32_t longRun = 0;  // of the made pixels
};

void PrintTo(const LargeCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<PixelWord> PixelsOf(const LargeCase& c) {
  const uint32_t count =
      static_cast<uint32_t>(c.table.width) * static_cast<uint32_t>(c.table.height);
  if (c.pixels == Pixels::OneColour) return std::vector<PixelWord>(count, PixelWord{0xF800});
  return testing::MadePixels(count, c.longRun);
}

class ExtendedTableTest : public ::testing::TestWithParam<LargeCase> {};

TEST_P(ExtendedTableTest, WritesTheFormatAndReadsBackAsThePicture) {
  const LargeCase& c = GetParam();
  const std::vector<PixelWord> pixels = PixelsOf(c);
  TempDir dir;
  const uint32_t length = testing::WriteMadeTable(dir / "pic.c", "pic", c.table, pixels);
  const std::string text = testing::ReadFile(dir / "pic.c");
  const std::vector<uint32_t> model = ModelWords(c.table, pixels);
  // Compared whole, the texts of large tables would flood the report.
  EXPECT_TRUE(text == ModelText(c.table, model)) << text.substr(0, 400);
  EXPECT_EQ(length, model.size());

  const std::vector<uint16_t> words = WordsOf(text);
  ASSERT_EQ(words.size(), model.size());
  quillark_reader reader;
  quillark_begin(&reader, words.data(), static_cast<unsigned int>(words.size()));
  EXPECT_EQ(reader.width, c.table.width);
  EXPECT_EQ(reader.height, c.table.height);
  const bool extended = words[0] == 0;
  EXPECT_EQ(reader.next, words.data() + (extended ? 4 : 1));
  std::vector<PixelWord> stored = pixels;
  if (c.table.swapBytes) {
    for (PixelWord& pixel : stored)
      pixel = SwapBytes(pixel);
  }
  std::vector<PixelWord> read;
  read.reserve(stored.size());
  uint16_t pixel = 0;
  if (extended) {
    while (quillark_next_pixel(&reader, &pixel))
      read.push_back(pixel);
  } else {
    const auto next = c.table.compressed ? quillark_next_compressed : quillark_next_plain;
    while (next(&reader, &pixel))
      read.push_back(pixel);
  }
  EXPECT_TRUE(read == stored) << read.size() << " pixels read of " << stored.size();
  EXPECT_EQ(quillark_pixels_left(&reader), 0u);
  EXPECT_EQ(reader.next, reader.end);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ExtendedTableTest,
    ::testing::Values(
        // The largest classic tables stay classic.
        LargeCase{"Classic255x255", {255, 255, true}, Pixels::Made},
        LargeCase{"Classic255x255OneRun", {255, 255, true}, Pixels::OneColour},
        LargeCase{"Plain255x256", {255, 256, false}, Pixels::Made},
        LargeCase{"Compressed255x256", {255, 256, true}, Pixels::Made},
        LargeCase{"Plain256x1", {256, 1, false}, Pixels::Made},
        LargeCase{"Compressed1x256", {1, 256, true}, Pixels::Made},
        LargeCase{"Compressed320x240", {320, 240, true}, Pixels::Made, 70000},
        LargeCase{"PlainSwapped320x240", {320, 240, false, true}, Pixels::Made},
        LargeCase{"Plain65535x1", {65535, 1, false}, Pixels::Made},
        // One run of exactly 65,535; then 65,535 and a single pixel; then 65,535 and 257.
        LargeCase{"OneRun65535x1", {65535, 1, true}, Pixels::OneColour},
        LargeCase{"RunOf65536", {256, 256, true}, Pixels::OneColour},
        LargeCase{"RunOf65792", {257, 256, true}, Pixels::OneColour},
        LargeCase{"RunLongerThanACountAmongOthers", {300, 300, true, true}, Pixels::Made, 70000},
        LargeCase{"Largest4096x4096InOneColour", {4096, 4096, true}, Pixels::OneColour},
        // Small pictures with the extended header asked for.
        LargeCase{"SmallPlainExtended", {3, 2, false, false, true}, Pixels::Made},
        LargeCase{"SmallCompressedSwappedExtended", {9, 1, true, true, true}, Pixels::Made}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillark
