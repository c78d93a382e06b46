/* SPDX-License-Identifier: MIT */
/* quillark_tft_espi.h - draws Quillark's tables with TFT_eSPI, on the screen or into a sprite.
 *
 *     #include <TFT_eSPI.h>
 *     #include "logo.c"                   // const uint16_t logo[] PROGMEM = ..., compressed
 *     #include "quillark_tft_espi.h"
 *
 *     TFT_eSPI tft;
 *
 *     void setup() {
 *         tft.init();
 *         quillark_draw_compressed(tft, 300, -20, logo, QUILLARK_LENGTH(logo));
 *     }
 *
 * quillark_draw_plain draws a plain table (-u) the same way, written without --swap-bytes.
 * Given a TFT_eSprite, both draw into the sprite, with the sprite's own calls; x and y may lie
 * anywhere, off the screen or sprite too.
 *
 * quillark_draw_compressed cuts the picture to the screen, sets one address window and writes
 * runs of one colour with pushBlock, which takes colours as numbers: its tables are written
 * without --swap-bytes, whatever the bus. Coordinates are the screen's; call resetViewport()
 * first if a viewport is set. Into a sprite it writes the runs with setWindow and pushColor.
 *
 * A plain table goes to pushImage, which reads it from flash, cuts it to the screen and honours
 * the viewport (the sprite's pushImage for a sprite). quillark_draw_plain takes a natural table;
 *
 *     quillark_push_image(tft, x, y, logo, QUILLARK_LENGTH(logo), LOGO_SWAPPED);
 *
 * takes either, the last argument true for a table written with --swap-bytes. Both call
 * setSwapBytes(true) for a natural table and setSwapBytes(false) for a swapped one, and put
 * the setting back afterwards. On an ESP32's SPI a swapped table is the faster of the two:
 * pushPixels then sends the words' bytes as they lie in memory.
 *
 * An index table (--format index1, index2, index4 or index8) is drawn with its palette, and
 * an RGB332 table (--format rgb332) without one:
 *
 *     quillark_push_indexed(tft, x, y, logo, LOGO_BYTES, LOGO_FORMAT, LOGO_WIDTH, LOGO_HEIGHT,
 *                           logo_palette, LOGO_COLOURS, LOGO_SWAPPED);
 *     quillark_push_indexed(tft, x, y, icon, ICON_BYTES, ICON_FORMAT, ICON_WIDTH, ICON_HEIGHT,
 *                           0, 0, false);                      // rgb332
 *
 * RGB332 and 4-bit tables of an even width go to pushImage, which takes the palette as a
 * colour map of 16 colours (copied to RAM, as colours as numbers), 1-bit tables to pushImage
 * with the palette's two colours as the bitmap colours (setBitmapColor, put back afterwards);
 * pushImage cuts them to the viewport. TFT_eSPI's 4-bit rows are width / 2 bytes without
 * padding, so a 4-bit table of an odd width goes as the 2-bit and 8-bit ones do (below).
 * TFT_eSPI's 1-bit pushImage does not skip the rows it cuts off at the top, so
 * a 1-bit table is handed over from its first row at y = 0 or below: the screen's top, or the
 * viewport's where the viewport is the coordinates' origin (setViewport's default). Above a
 * viewport set with vpDatum false, whose origin is the screen's, a 1-bit table shows the wrong
 * rows. TFT_eSPI has no 2-bit or 8-bit indexed images: those are cut to the screen
 * and written a row at a time through the palette, each run of one colour with pushBlock.
 * A table shorter than its size says, or a format the adapter does not know, draws nothing.
 * quillark_push_indexed draws on the screen; it takes no TFT_eSprite.
 */
#ifndef QUILLARK_TFT_ESPI_H
#define QUILLARK_TFT_ESPI_H

#include <TFT_eSPI.h>
#include <stdint.h>

#include "quillark_display.h"
#include "quillark_indices.h"
#include "quillark_table.h"

namespace quillark {

class tft_espi_window {
 public:
  explicit tft_espi_window(TFT_eSPI& tft) : tft_(tft) {}

  int32_t width() const { return tft_.width(); }
  int32_t height() const { return tft_.height(); }
  void begin(int16_t x, int16_t y, uint16_t width, uint16_t height) {
    tft_.startWrite();
    tft_.setAddrWindow(x, y, width, height);
  }
  void fill(uint16_t colour, uint32_t count) { tft_.pushBlock(colour, count); }
  void end() { tft_.endWrite(); }

 private:
  TFT_eSPI& tft_;
};

/* TFT_eSprite inherits setAddrWindow and pushBlock, which write to the screen: a sprite has
   its own window, given by its corners. */
class tft_esprite_window {
 public:
  explicit tft_esprite_window(TFT_eSprite& sprite) : sprite_(sprite) {}

  int32_t width() const { return sprite_.width(); }
  int32_t height() const { return sprite_.height(); }
  void begin(int16_t x, int16_t y, uint16_t width, uint16_t height) {
    sprite_.setWindow(x, y, (int32_t)x + width - 1, (int32_t)y + height - 1);
  }
  /* Older releases take a 16-bit count. */
  void fill(uint16_t colour, uint32_t count) {
    for (; count > 0xFFFFu; count -= 0xFFFFu)
      sprite_.pushColor(colour, 0xFFFFu);
    sprite_.pushColor(colour, count);
  }
  void end() {}

 private:
  TFT_eSprite& sprite_;
};

/* The same for the screen and a sprite, each through its own pushImage and swap setting. */
template <class Target>
void push_image(Target& target, int16_t x, int16_t y, const uint16_t* table, unsigned int length,
                bool swapped) {
  const bool swap = target.getSwapBytes();
  target.setSwapBytes(!swapped);
  push_rows(
      x, y, table, length, target.width(), target.height(),
      [&target](int16_t at_x, int16_t at_y, uint16_t width, uint16_t height,
                const uint16_t* words) { target.pushImage(at_x, at_y, width, height, words); });
  target.setSwapBytes(swap);
}

}  // namespace quillark

inline void quillark_draw_plain(TFT_eSPI& tft, int16_t x, int16_t y, const uint16_t* table,
                                unsigned int length) {
  quillark::push_image(tft, x, y, table, length, false);
}

inline void quillark_draw_plain(TFT_eSprite& sprite, int16_t x, int16_t y, const uint16_t* table,
                                unsigned int length) {
  quillark::push_image(sprite, x, y, table, length, false);
}

inline void quillark_draw_compressed(TFT_eSPI& tft, int16_t x, int16_t y, const uint16_t* table,
                                     unsigned int length) {
  quillark::tft_espi_window window(tft);
  quillark::draw_runs(window, x, y, table, length);
}

inline void quillark_draw_compressed(TFT_eSprite& sprite, int16_t x, int16_t y,
                                     const uint16_t* table, unsigned int length) {
  quillark::tft_esprite_window window(sprite);
  quillark::draw_runs(window, x, y, table, length);
}

inline void quillark_push_image(TFT_eSPI& tft, int16_t x, int16_t y, const uint16_t* table,
                                unsigned int length, bool swapped) {
  quillark::push_image(tft, x, y, table, length, swapped);
}

inline void quillark_push_image(TFT_eSprite& sprite, int16_t x, int16_t y, const uint16_t* table,
                                unsigned int length, bool swapped) {
  quillark::push_image(sprite, x, y, table, length, swapped);
}

namespace quillark {

inline uint16_t natural_colour(const uint16_t* palette, unsigned int colours, int index,
                               bool swapped) {
  const uint16_t word = quillark_palette_colour(palette, colours, index);
  return swapped ? static_cast<uint16_t>(word << 8 | word >> 8) : word;
}

/* Writes the part of the table on the screen row by row through the palette. */
inline void push_through_palette(TFT_eSPI& tft, int32_t x, int32_t y, const uint8_t* table,
                                 unsigned long length, int format, int32_t width, int32_t height,
                                 const uint16_t* palette, unsigned int colours, bool swapped) {
  const int32_t left = x < 0 ? -x : 0, top = y < 0 ? -y : 0;
  const int32_t right = x + width > tft.width() ? tft.width() - x : width;
  const int32_t bottom = y + height > tft.height() ? tft.height() - y : height;
  if (left >= right || top >= bottom) return;
  tft.startWrite();
  tft.setAddrWindow(x + left, y + top, right - left, bottom - top);
  for (int32_t row = top; row < bottom; ++row) {
    int32_t column = left;
    while (column < right) {
      const uint16_t colour =
          natural_colour(palette, colours,
                         quillark_index(table, length, format, static_cast<unsigned long>(width),
                                        static_cast<unsigned long>(height), column, row),
                         swapped);
      int32_t run = 1;
      while (column + run < right &&
             natural_colour(palette, colours,
                            quillark_index(table, length, format, static_cast<unsigned long>(width),
                                           static_cast<unsigned long>(height), column + run, row),
                            swapped) == colour) {
        ++run;
      }
      tft.pushBlock(colour, static_cast<uint32_t>(run));
      column += run;
    }
  }
  tft.endWrite();
}

}  // namespace quillark

inline void quillark_push_indexed(TFT_eSPI& tft, int32_t x, int32_t y, const uint8_t* table,
                                  unsigned long length, int format, int32_t width, int32_t height,
                                  const uint16_t* palette, unsigned int colours, bool swapped) {
  if (width <= 0 || height <= 0 || quillark_index_bits(format) == 0 ||
      length < quillark_index_stride(format, static_cast<unsigned long>(width)) *
                   static_cast<unsigned long>(height)) {
    return;
  }
  switch (format) {
    case QUILLARK_FORMAT_RGB332:
      tft.pushImage(x, y, width, height, table, true);
      return;
    case QUILLARK_FORMAT_INDEX4: {
      /* TFT_eSPI's 4-bit rows are width / 2 bytes, with no padding: an odd width goes through
         the palette a row at a time. */
      if (width % 2 != 0) break;
      uint16_t map[16] = {0};
      for (unsigned int i = 0; i < 16 && i < colours; ++i)
        map[i] = quillark::natural_colour(palette, colours, static_cast<int>(i), swapped);
      tft.pushImage(x, y, width, height, table, false, map);
      return;
    }
    case QUILLARK_FORMAT_INDEX1: {
      /* TFT_eSPI's 1-bit pushImage cuts off the rows above the top but reads from the first
         row all the same: it is handed the table from the first row it shows. */
      if (y < 0) {
        if (y <= -height) return;
        table += static_cast<unsigned long>(-y) * quillark_index_stride(format, width);
        height += y;
        y = 0;
      }
      const uint32_t foreground = tft.bitmap_fg, background = tft.bitmap_bg;
      tft.setBitmapColor(quillark::natural_colour(palette, colours, 1, swapped),
                         quillark::natural_colour(palette, colours, 0, swapped));
      tft.pushImage(x, y, width, height, table, false);
      tft.bitmap_fg = foreground;
      tft.bitmap_bg = background;
      return;
    }
    default:
      break;
  }
  quillark::push_through_palette(tft, x, y, table, length, format, width, height, palette, colours,
                                 swapped);
}

/* Into a sprite the 2-bit and 8-bit tables would go to the screen, as a sprite's inherited
   setAddrWindow and pushBlock do: not offered. */
void quillark_push_indexed(TFT_eSprite& sprite, int32_t x, int32_t y, const uint8_t* table,
                           unsigned long length, int format, int32_t width, int32_t height,
                           const uint16_t* palette, unsigned int colours, bool swapped) = delete;

#endif /* QUILLARK_TFT_ESPI_H */
