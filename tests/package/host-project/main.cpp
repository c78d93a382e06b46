// Reads the tables through their headers alone, as a firmware's other sources do.
#include <quillark_frames.h>
#include <quillark_levels.h>
#include <quillark_planes.h>
#include <quillark_table.h>

#include <cstdint>
#include <cstdio>

#include "background.h"
#include "c_10x5_rgb24.h"
#include "caf_.h"
#include "class_.h"
#include "dithered.h"
#include "epaper.h"
#include "lvgl.h"
#include "more.h"
#include "oled.h"
#include "spinner.h"
#include "splash.h"
#include "stdint.h"
#include "stdio.h"
#include "swapped.h"

// The LVGL image compiled into the program, LVGL 9's descriptor and its compressed record.
extern const lv_image_dsc_t lvgl_icon;

namespace {

// The pixels the reader that the header names yields.
unsigned long Pixels(const uint16_t* table, unsigned int words, bool compressed) {
  quillark_reader reader;
  uint16_t colour;
  unsigned long pixels = 0;
  quillark_begin(&reader, table, words);
  while (compressed ? quillark_next_compressed(&reader, &colour)
                    : quillark_next_plain(&reader, &colour))
    ++pixels;
  return pixels;
}

bool Check(const char* name, unsigned long pixels, unsigned long expected) {
  if (pixels == expected) return true;
  std::fprintf(stderr, "%s: %lu pixels, not %lu\n", name, pixels, expected);
  return false;
}

}  // namespace

int main() {
  static_assert(SPLASH_COMPRESSED == 1 && C_10X5_RGB24_COMPRESSED == 0, "the tables' kinds");
  static_assert(SPLASH_WIDTH == 64 && SPLASH_HEIGHT == 48, "the JPEG's size");
  const bool splash_ok = Check("splash", Pixels(splash, SPLASH_WORDS, SPLASH_COMPRESSED), 64 * 48);
  const bool plain_ok =
      Check("c_10x5_rgb24", Pixels(c_10x5_rgb24, C_10X5_RGB24_WORDS, C_10X5_RGB24_COMPRESSED),
            C_10X5_RGB24_WORDS - 1);
  static_assert(SWAPPED_SWAPPED == 1 && C_10X5_RGB24_SWAPPED == 0, "the tables' byte orders");
  static_assert(SWAPPED_WORDS == C_10X5_RGB24_WORDS, "one picture, one length");
  // The size word keeps its value; every pixel word has its bytes exchanged.
  bool swapped_ok = swapped[0] == c_10x5_rgb24[0];
  for (unsigned int i = 1; i < SWAPPED_WORDS; ++i) {
    const uint16_t word = c_10x5_rgb24[i];
    swapped_ok = swapped_ok && swapped[i] == static_cast<uint16_t>(word << 8 | word >> 8);
  }
  if (!swapped_ok) std::fprintf(stderr, "swapped: not c_10x5_rgb24 with its bytes swapped\n");
  const bool dithered_ok =
      Check("dithered", Pixels(dithered, DITHERED_WORDS, DITHERED_COMPRESSED), 64 * 48);
  // The converter's names, for a picture named like a keyword and for one with a letter beyond
  // ASCII, name their files too.
  const bool named_ok = Check("class_", Pixels(class_, sizeof class_ / 2, false), 10 * 5) &&
                        Check("caf_", Pixels(caf_, sizeof caf_ / 2, false), 10 * 5);
  // The tables named like <stdio.h> and <stdint.h> hide neither from the program (printf and
  // uint16_t above) nor from their own sources.
  const bool system_ok = Check("stdio", Pixels(stdio, STDIO_WORDS, STDIO_COMPRESSED), 10 * 5) &&
                         Check("stdint", Pixels(stdint, STDINT_WORDS, STDINT_COMPRESSED), 10 * 5);
  // The extended table says its kind; its first pixel word follows the four header words.
  static_assert(BACKGROUND_WIDTH == 320 && BACKGROUND_HEIGHT == 240, "the large bitmap's size");
  static_assert(BACKGROUND_FIRST_PIXEL == 4 && BACKGROUND_WORDS == 4 + 320 * 240,
                "the extended header before one word a pixel");
  quillark_reader reader;
  quillark_begin(&reader, background, BACKGROUND_WORDS);
  bool large_ok =
      reader.format == QUILLARK_FORMAT_RGB565 && reader.next == background + BACKGROUND_FIRST_PIXEL;
  unsigned long large_pixels = 0;
  for (uint16_t colour; quillark_next_pixel(&reader, &colour);)
    ++large_pixels;
  large_ok = Check("background", large_pixels, 320UL * 240) && large_ok;
  static_assert(MORE_WIDTH == 127 && MORE_HEIGHT == 64, "g_pal1.bmp's table, from a subfolder");
  const bool more_ok = Check("more", Pixels(more, MORE_WORDS, MORE_COMPRESSED), 127 * 64);
  // A pages table: a byte a column of each page of 8 rows, every pixel's level readable.
  static_assert(OLED_FORMAT == QUILLARK_FORMAT_PAGES && OLED_WIDTH == 64 && OLED_HEIGHT == 48,
                "the pages table's format and size");
  static_assert(OLED_BYTES == 64 * 48 / 8 && OLED_STRIDE == 64, "a byte a column of a page");
  bool oled_ok = true;
  for (int y = 0; y < OLED_HEIGHT; ++y)
    for (int x = 0; x < OLED_WIDTH; ++x)
      oled_ok = oled_ok &&
                quillark_level(oled, OLED_BYTES, OLED_FORMAT, OLED_WIDTH, OLED_HEIGHT, x, y) >= 0;
  if (!oled_ok) std::fprintf(stderr, "oled: a pixel without a level\n");
  // Two planes, every pixel readable as paper or one of the inks.
  static_assert(EPAPER_FORMAT == QUILLARK_FORMAT_PLANES && EPAPER_STRIDE == 8 &&
                    EPAPER_PLANE_BYTES == 8 * 48 && EPAPER_BYTES == 2 * EPAPER_PLANE_BYTES,
                "the planes' format and sizes");
  bool epaper_ok = true;
  for (uint16_t y = 0; y < EPAPER_HEIGHT; ++y)
    for (uint16_t x = 0; x < EPAPER_WIDTH; ++x)
      epaper_ok = epaper_ok && quillark_plane_pixel(epaper_black, epaper_colour, EPAPER_PLANE_BYTES,
                                                    EPAPER_WIDTH, EPAPER_HEIGHT, 0, x, y) >= 0;
  if (!epaper_ok) std::fprintf(stderr, "epaper: a pixel outside its planes\n");
  // An RLE record (method 1) of 32 x 32 pixels of 4 bytes, as long as data_size says.
  const uint8_t* record = lvgl_icon.data;
  const uint32_t compressed = record[4] | record[5] << 8 | record[6] << 16 | record[7] << 24;
  const uint32_t decompressed = record[8] | record[9] << 8 | record[10] << 16 | record[11] << 24;
  const bool lvgl_ok = lvgl_icon.header.magic == LV_IMAGE_HEADER_MAGIC &&
                       lvgl_icon.header.cf == LV_COLOR_FORMAT_ARGB8888 &&
                       lvgl_icon.header.flags == LV_IMAGE_FLAGS_COMPRESSED &&
                       lvgl_icon.header.w == 32 && record[0] == 1 &&
                       compressed + 12 == lvgl_icon.data_size && decompressed == 32 * 32 * 4;
  if (!lvgl_ok) std::fprintf(stderr, "lvgl_icon: not the compressed ARGB8888 image\n");
  // Every frame of the animation a table, shown 30 ms each.
  static_assert(SPINNER_FRAMES == 5 && SPINNER_4_WIDTH == 16 && SPINNER_4_HEIGHT == 13,
                "the animation's frames");
  static_assert(SPINNER_4_WORDS == 1 + 16 * 13, "a frame's plain table");
  const bool frames_ok =
      Check("spinner_4", Pixels(spinner_4, SPINNER_4_WORDS, SPINNER_4_COMPRESSED), 16 * 13) &&
      quillark_frame_at(spinner_delays, SPINNER_FRAMES, 4 * 30 + 1) == 4;
  return splash_ok && plain_ok && swapped_ok && dithered_ok && named_ok && large_ok && system_ok &&
                 more_ok && oled_ok && epaper_ok && lvgl_ok && frames_ok
             ? 0
             : 1;
}
