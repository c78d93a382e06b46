/* SPDX-License-Identifier: MIT */
/* quillark_adafruit_gfx.h - draws Quillark's tables with Adafruit GFX, on any Adafruit_GFX:
 * displays whose driver derives from Adafruit_SPITFT (ILI9341, ST7735, ST7789, HX8357 and
 * others), other displays, and canvases such as GFXcanvas16.
 *
 *     #include <Adafruit_ILI9341.h>
 *     #include "logo.c"                   // const uint16_t logo[] PROGMEM = ..., compressed
 *     #include "quillark_adafruit_gfx.h"
 *
 *     Adafruit_ILI9341 tft(TFT_CS, TFT_DC);
 *
 *     void setup() {
 *         tft.begin();
 *         quillark_draw_compressed(tft, 300, -20, logo, QUILLARK_LENGTH(logo));
 *     }
 *
 * quillark_draw_plain draws a plain table (-u) the same way. x and y may lie anywhere, off the
 * screen too. What each draws with:
 *
 *   on an Adafruit_SPITFT   compressed: one address window over the part on the screen and
 *                           writeColor for each run; plain: the same window and writePixels,
 *                           from a small buffer in RAM that the words are read into (they lie
 *                           in flash, which writePixels cannot read on AVR and ESP8266, and
 *                           which it byte-swaps in place on some chips)
 *   on any other            compressed: writeFastHLine for each run's part of a row; plain:
 *   Adafruit_GFX            drawRGBBitmap, which reads the table from flash itself
 *
 * A plain table with its mask (--mask) draws only its opaque pixels:
 *
 *     quillark_draw_masked(tft, x, y, logo, QUILLARK_LENGTH(logo),
 *                          logo_mask, QUILLARK_LENGTH(logo_mask));
 *
 * which is tft.drawRGBBitmap(x, y, logo + LOGO_FIRST_PIXEL, logo_mask, width, height) with the size read
 * from the table. Adafruit_GFX's drawRGBBitmap overloads that take const pointers,
 * (const uint16_t bitmap[], ...) and (const uint16_t bitmap[], const uint8_t mask[], ...),
 * read flash with pgm_read_word and pgm_read_byte; those taking uint16_t* and uint8_t*, and
 * Adafruit_SPITFT's own drawRGBBitmap(uint16_t*), read RAM. A table is const, so the const
 * overloads are the ones called; casting the const away would read RAM at flash addresses on
 * AVR. drawRGBBitmap writes pixel by pixel, each with its own window on a display.
 *
 * Colours go out as writeColor and writePixels send them, high byte first on SPI and whole on
 * a 16-bit parallel bus: tables for Adafruit GFX are written without --swap-bytes.
 */
#ifndef QUILLARK_ADAFRUIT_GFX_H
#define QUILLARK_ADAFRUIT_GFX_H

#include <Adafruit_GFX.h>
#include <Adafruit_SPITFT.h>
#include <stdint.h>

#include "quillark_display.h"
#include "quillark_table.h"

namespace quillark {

class adafruit_window {
 public:
  explicit adafruit_window(Adafruit_SPITFT& tft) : tft_(tft) {}

  int32_t width() const { return tft_.width(); }
  int32_t height() const { return tft_.height(); }
  void begin(int16_t x, int16_t y, uint16_t width, uint16_t height) {
    tft_.startWrite();
    tft_.setAddrWindow((uint16_t)x, (uint16_t)y, width, height); /* never negative here */
  }
  void fill(uint16_t colour, uint32_t count) { tft_.writeColor(colour, count); }
  void end() { tft_.endWrite(); }

 private:
  Adafruit_SPITFT& tft_;
};

/* A display or canvas without an address window: the window is kept here and each run goes
   out as the parts of rows it covers. */
class adafruit_gfx_window {
 public:
  explicit adafruit_gfx_window(Adafruit_GFX& gfx) : gfx_(gfx) {}

  int32_t width() const { return gfx_.width(); }
  int32_t height() const { return gfx_.height(); }
  void begin(int16_t x, int16_t y, uint16_t width, uint16_t height) {
    (void)height;
    x_ = x;
    y_ = y;
    width_ = width;
    column_ = 0;
    row_ = 0;
    gfx_.startWrite();
  }
  void fill(uint16_t colour, uint32_t count) {
    while (count != 0) {
      const uint32_t in_row = (uint32_t)(width_ - column_);
      const uint16_t n = (uint16_t)(count < in_row ? count : in_row);
      gfx_.writeFastHLine((int16_t)(x_ + column_), (int16_t)(y_ + row_), (int16_t)n, colour);
      count -= n;
      column_ = (uint16_t)(column_ + n);
      if (column_ == width_) {
        column_ = 0;
        ++row_;
      }
    }
  }
  void end() { gfx_.endWrite(); }

 private:
  Adafruit_GFX& gfx_;
  int16_t x_ = 0, y_ = 0;
  uint16_t width_ = 0, column_ = 0, row_ = 0;
};

/* Pixel words go to writePixels through this many words of RAM at a time. */
const uint16_t pixel_buffer_words = 32;

}  // namespace quillark

inline void quillark_draw_plain(Adafruit_SPITFT& tft, int16_t x, int16_t y, const uint16_t* table,
                                unsigned int length) {
  const quillark::plain_rows bitmap = quillark::rows_of(table, length);
  const uint16_t held = (uint16_t)(bitmap.rows + (bitmap.rest != 0 ? 1 : 0));
  const quillark::visible_part part =
      quillark::clip(x, y, bitmap.width, held, tft.width(), tft.height());
  if (part.empty()) return;
  uint16_t buffer[quillark::pixel_buffer_words];
  tft.startWrite();
  tft.setAddrWindow((uint16_t)part.x, (uint16_t)part.y, (uint16_t)(part.right - part.left),
                    (uint16_t)(part.bottom - part.top));
  for (uint16_t row = part.top; row < part.bottom; ++row) {
    const uint16_t right = row < bitmap.rows          ? part.right
                           : bitmap.rest < part.right ? bitmap.rest
                                                      : part.right;
    const uint16_t* word = bitmap.first + (uint32_t)row * bitmap.width + part.left;
    for (uint16_t left = part.left; left < right;) {
      const uint16_t n =
          (uint16_t)(right - left < quillark::pixel_buffer_words ? right - left
                                                                 : quillark::pixel_buffer_words);
      for (uint16_t i = 0; i < n; ++i)
        buffer[i] = QUILLARK_READ_WORD(word + i);
      tft.writePixels(buffer, n);
      word += n;
      left = (uint16_t)(left + n);
    }
  }
  tft.endWrite();
}

inline void quillark_draw_plain(Adafruit_GFX& gfx, int16_t x, int16_t y, const uint16_t* table,
                                unsigned int length) {
  quillark::push_rows(
      x, y, table, length, gfx.width(), gfx.height(),
      [&gfx](int16_t at_x, int16_t at_y, uint16_t width, uint16_t height, const uint16_t* words) {
        gfx.drawRGBBitmap(at_x, at_y, words, (int16_t)width, (int16_t)height);
      });
}

inline void quillark_draw_compressed(Adafruit_SPITFT& tft, int16_t x, int16_t y,
                                     const uint16_t* table, unsigned int length) {
  quillark::adafruit_window window(tft);
  quillark::draw_runs(window, x, y, table, length);
}

inline void quillark_draw_compressed(Adafruit_GFX& gfx, int16_t x, int16_t y, const uint16_t* table,
                                     unsigned int length) {
  quillark::adafruit_gfx_window window(gfx);
  quillark::draw_runs(window, x, y, table, length);
}

/* Rows that the table or the mask lacks are left out. */
inline void quillark_draw_masked(Adafruit_GFX& gfx, int16_t x, int16_t y, const uint16_t* table,
                                 unsigned int length, const uint8_t* mask,
                                 unsigned int mask_length) {
  const quillark::plain_rows bitmap = quillark::rows_of(table, length);
  if (bitmap.rows == 0) return;
  const unsigned int mask_rows = mask_length / (((unsigned int)bitmap.width + 7u) / 8u);
  const uint16_t rows = mask_rows < bitmap.rows ? (uint16_t)mask_rows : bitmap.rows;
  if (rows != 0) gfx.drawRGBBitmap(x, y, bitmap.first, mask, (int16_t)bitmap.width, (int16_t)rows);
}

#endif /* QUILLARK_ADAFRUIT_GFX_H */
