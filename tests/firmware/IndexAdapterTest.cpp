// The TFT_eSPI adapter drawing index and RGB332 tables through a stand-in of the library:
// the panel must show each pixel's palette colour (or its RGB332 colour widened), placed at
// the drawing's position and cut to the screen, and the reader must read every index back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "firmware/quillark_indices.h"
#include "firmware/quillark_tft_espi.h"
#include "tests/firmware/GuardedArray.h"
#include "tests/firmware/RecordingPanel.h"

namespace {

using quillark_test::Guarded;
using quillark_test::RecordingPanel;

constexpr int kScreenWidth = 320, kScreenHeight = 240;
constexpr int kHeight = 5;

// `bits` is the size of one pixel in the table. Without `paletted` the byte is itself the colour,
// and no palette is passed.
struct Format {
  const char* name;
  int id;
  int bits;
  bool paletted;
};

constexpr Format kFormats[] = {
    {"Index1", QUILLARK_FORMAT_INDEX1, 1, true},  {"Index2", QUILLARK_FORMAT_INDEX2, 2, true},
    {"Index4", QUILLARK_FORMAT_INDEX4, 4, true},  {"Index8", QUILLARK_FORMAT_INDEX8, 8, true},
    {"Rgb332", QUILLARK_FORMAT_RGB332, 8, false},
};

// Each row starts on a byte of its own, so its bits are rounded up: 7 pixels of 4 bits are 28 bits
// and take 4 bytes.
int Stride(const Format& format, int width) {
  return (width * format.bits + 7) / 8;
}

// Some bytes, their padding bits 0, and the indices they hold, read bit by bit from the top.
struct Table {
  std::vector<uint8_t> bytes;
  std::vector<int> indices;
};

// `colours` must not exceed what the format's bits can hold, or an index would spill into its
// neighbour's bits.
Table MakeTable(const Format& format, int colours, int width) {
  Table table;
  table.bytes.assign(static_cast<size_t>(Stride(format, width) * kHeight), 0);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows apart, even two apart, differ in every format.
      const int index = (x * 5 + y * (y + 1) / 2 * 3 + 1) % colours;
      table.indices.push_back(index);
      const int bit = x * format.bits;
      // The leftmost pixel takes the highest bits: with 2 bits a pixel, x = 1 starts at bit 2 and
      // is shifted left by 8 - 2 - 2 = 4. The sizes 1, 2, 4 and 8 divide a byte, so no pixel
      // straddles two.
      table.bytes[static_cast<size_t>(y * Stride(format, width) + bit / 8)] |=
          static_cast<uint8_t>(index << (8 - format.bits - bit % 8));
    }
  }
  return table;
}

// As TFT_eSPI widens a byte: 3 bits repeated to 5 and 6, the 2 bits of blue as 0, 11, 21, 31.
uint16_t Rgb332AsWord(int byte) {
  // For example 0x49 has r = 2, g = 2 and b = 1, which widen to 9, 18 and 11 and make the word
  // 0x4A4B.
  const int r = byte >> 5, g = byte >> 2 & 7, b = byte & 3;
  constexpr int kBlue[4] = {0, 11, 21, 31};
  const int r5 = r << 2 | r >> 1, g6 = g << 3 | g;
  return static_cast<uint16_t>(r5 << 11 | g6 << 5 | kBlue[b]);
}

struct Placement {
  const char* name;
  int x, y;
};

// On the 320 x 240 screen CutTop leaves just the last of the five rows, and CutBottomRight four
// columns and three rows. OffAbove ends right above the screen's first row, so nothing of it may
// show.
constexpr Placement kPlacements[] = {{"Inside", 10, 20}, {"CutTopLeft", -3, -2},
                                     {"CutTop", 10, -4}, {"CutBottomRight", 316, 237},
                                     {"Off", 400, 5},    {"OffAbove", 10, -5}};

struct Case {
  Format format;
  Placement placement;
  bool swapped;
  int width;  // odd widths leave a 4-bit row's last nibble as padding
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.format.name << c.placement.name << (c.swapped ? "Swapped" : "") << "Width" << c.width;
}

class IndexAdapterTest : public ::testing::TestWithParam<Case> {};

TEST_P(IndexAdapterTest, ShowsEachPixelsColour) {
  const Case& c = GetParam();
  // Index4 and Index8 get 13 colours, fewer than their bits could name, so the palette's length
  // matters: it ends at an unreadable page, and reading a 14th entry would crash.
  const int colours = c.format.paletted ? std::min(1 << c.format.bits, 13) : 256;
  const int width = c.width;
  const Table table = MakeTable(c.format, colours, width);
  std::vector<uint16_t> natural, written;
  for (int i = 0; i < (c.format.paletted ? colours : 0); ++i) {
    // The colours rise from 0x1234 to 0xC880 without wrapping, so no two are alike and a wrong
    // index shows as a wrong colour.
    natural.push_back(static_cast<uint16_t>(0x1234 + i * 0x0F31));
    // A swapped palette stores 0x1234 as 0x3412, while the panel is still expected to show the
    // natural 0x1234.
    written.push_back(c.swapped ? static_cast<uint16_t>(natural.back() << 8 | natural.back() >> 8)
                                : natural.back());
  }
  const Guarded<uint8_t> bytes(table.bytes);
  const Guarded<uint16_t> palette(written);

  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < width; ++x)
      ASSERT_EQ(quillark_index(bytes.items(), bytes.length(), c.format.id, width, kHeight, x, y),
                table.indices[static_cast<size_t>(y * width + x)]);
  }
  // One column past the right edge can still lie inside the array, as the padding nibble of a 7
  // pixel Index4 row does, so the width has to refuse it and not the length.
  EXPECT_EQ(quillark_index(bytes.items(), bytes.length(), c.format.id, width, kHeight, width, 0),
            -1);
  // With one byte less, the last pixel's byte is beyond the length given, though it is still
  // readable here.
  EXPECT_EQ(quillark_index(bytes.items(), bytes.length() - 1, c.format.id, width, kHeight,
                           width - 1, kHeight - 1),
            -1);

  RecordingPanel panel(kScreenWidth, kScreenHeight);
  TFT_eSPI tft(panel);
  // The adapter must leave the library's bitmap colours as it found them, so two recognisable ones
  // are set and compared after drawing.
  tft.setBitmapColor(0xAAAA, 0x5555);
  quillark_push_indexed(tft, c.placement.x, c.placement.y, bytes.items(), bytes.length(),
                        c.format.id, width, kHeight, c.format.paletted ? palette.items() : nullptr,
                        palette.length(), c.swapped);
  EXPECT_EQ(tft.bitmap_fg, 0xAAAAu);
  EXPECT_EQ(tft.bitmap_bg, 0x5555u);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(panel.faults().empty()) << panel.faults().front();
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      // Walking the whole screen and mapping each point back to the picture also catches pixels
      // drawn outside it; for the two Off placements every point must keep the background.
      const int column = x - c.placement.x, row = y - c.placement.y;
      uint16_t want = RecordingPanel::kBackground;
      if (column >= 0 && column < width && row >= 0 && row < kHeight) {
        const int index = table.indices[static_cast<size_t>(row * width + column)];
        want = c.format.paletted ? natural[static_cast<size_t>(index)] : Rgb332AsWord(index);
      }
      ASSERT_EQ(panel.At(x, y), want) << x << ", " << y;
    }
  }
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Format& format : kFormats) {
    for (const Placement& placement : kPlacements) {
      for (const int width : {7, 8}) {
        cases.push_back({format, placement, false, width});
        // RGB332 has no palette whose bytes could be swapped, so it gets the unswapped case alone.
        if (format.paletted) cases.push_back({format, placement, true, width});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Tables, IndexAdapterTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           // Test names must be unique and hold only letters, digits and
                           // underscores, which PrintTo's text does, as in
                           // Index4CutTopSwappedWidth8. A new field of Case has to be printed
                           // there too, or names may collide.
                           std::ostringstream name;
                           PrintTo(info.param, &name);
                           return name.str();
                         });

// What the reader says an RGB332 byte is, and so what the preview shows, is what the panel
// shows of it.
TEST(IndexAdapterTest, Rgb332ColourIsWhatThePanelShows) {
  // Each byte value appears once, in a single row of 256 pixels that fits the screen's width, so
  // column i shows byte i.
  std::vector<uint8_t> everyByte(256);
  for (int i = 0; i < 256; ++i)
    everyByte[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  const Guarded<uint8_t> bytes(everyByte);
  RecordingPanel panel(kScreenWidth, kScreenHeight);
  TFT_eSPI tft(panel);
  quillark_push_indexed(tft, 0, 0, bytes.items(), bytes.length(), QUILLARK_FORMAT_RGB332, 256, 1,
                        nullptr, 0, false);
  for (int i = 0; i < 256; ++i)
    ASSERT_EQ(panel.At(i, 0), quillark_rgb332_colour(static_cast<uint8_t>(i))) << i;
}

TEST(IndexAdapterTest, DrawsNothingOfATableShorterThanItsSize) {
  const Guarded<uint16_t> palette(std::vector<uint16_t>(13, 0x1234));
  for (const Format& format : kFormats) {
    const Table table =
        MakeTable(format, format.paletted ? std::min(1 << format.bits, 13) : 256, 7);
    // The unreadable page begins where the missing byte would be, so a reader trusting the size
    // over the length would crash.
    const Guarded<uint8_t> bytes(std::vector<uint8_t>(table.bytes.begin(), table.bytes.end() - 1));
    RecordingPanel panel(kScreenWidth, kScreenHeight);
    TFT_eSPI tft(panel);
    quillark_push_indexed(tft, 0, 0, bytes.items(), bytes.length(), format.id, 7, kHeight,
                          palette.items(), palette.length(), false);
    // Just the last row lacks a byte, yet even the first pixel, whose byte is present, must stay
    // undrawn: the table is refused as a whole.
    EXPECT_EQ(panel.At(0, 0), RecordingPanel::kBackground) << format.name;
  }
}

}  // namespace
