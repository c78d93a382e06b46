/* SPDX-License-Identifier: MIT */
/* quillark_adafruit_levels.h - draws Quillark's monochrome and greyscale tables with Adafruit
 * GFX, on any display derived from Adafruit_GFX (Adafruit_SSD1306, Adafruit_SH110X, GxEPD2's
 * displays and others).
 *
 *     #include <Adafruit_SSD1306.h>
 *     #include "logo.h"                   // quillark-convert --format mono --header
 *     #include "quillark_adafruit_levels.h"
 *
 *     display.clearDisplay();
 *     quillark_draw_mono(display, 0, 0, logo, LOGO_BYTES, LOGO_FORMAT, LOGO_WIDTH, LOGO_HEIGHT,
 *                        SSD1306_WHITE);
 *     display.display();
 *
 * quillark_draw_mono draws the 1 bits of a mono table with drawBitmap, and of an xbm table
 * with drawXBitmap, in `colour`; 0 bits are left as they are. quillark_draw_grey8 draws a grey8
 * table with drawGrayscaleBitmap, each pixel's byte its colour, for drivers that take a grey of
 * 0 to 255 as the colour (not those of 16 greys, which take 0 to 15), and with a mask (--mask)
 * only its opaque pixels. Each cuts the picture
 * to the rows its arrays hold, and returns the rows drawn: 0 for a table of another format.
 * They pass the const arrays to the overloads taking const pointers, which read program memory
 * on AVR.
 */
#ifndef QUILLARK_ADAFRUIT_LEVELS_H
#define QUILLARK_ADAFRUIT_LEVELS_H

#include <Adafruit_GFX.h>
#include <stdint.h>

#include "quillark_levels.h"

/* Of `height` rows `stride` bytes each, those that `length` bytes hold. */
inline int16_t quillark_whole_rows(unsigned long length, unsigned long stride, int16_t height) {
  if (stride == 0 || height <= 0) return 0;
  return length / stride < (unsigned long)height ? (int16_t)(length / stride) : height;
}

inline int16_t quillark_draw_mono(Adafruit_GFX& gfx, int16_t x, int16_t y, const uint8_t* table,
                                  unsigned long length, int format, int16_t width, int16_t height,
                                  uint16_t colour) {
  if ((format != QUILLARK_FORMAT_MONO && format != QUILLARK_FORMAT_XBM) || width <= 0) return 0;
  const int16_t rows =
      quillark_whole_rows(length, quillark_stride(format, (unsigned long)width), height);
  if (rows == 0) return 0;
  if (format == QUILLARK_FORMAT_MONO) {
    gfx.drawBitmap(x, y, table, width, rows, colour);
  } else {
    gfx.drawXBitmap(x, y, table, width, rows, colour);
  }
  return rows;
}

inline int16_t quillark_draw_grey8(Adafruit_GFX& gfx, int16_t x, int16_t y, const uint8_t* table,
                                   unsigned long length, int format, int16_t width,
                                   int16_t height) {
  if (format != QUILLARK_FORMAT_GREY8 || width <= 0) return 0;
  const int16_t rows = quillark_whole_rows(length, (unsigned long)width, height);
  if (rows != 0) gfx.drawGrayscaleBitmap(x, y, table, width, rows);
  return rows;
}

/* Rows that the table or the mask lacks are left out. */
inline int16_t quillark_draw_grey8(Adafruit_GFX& gfx, int16_t x, int16_t y, const uint8_t* table,
                                   unsigned long length, int format, int16_t width, int16_t height,
                                   const uint8_t* mask, unsigned long mask_length) {
  if (format != QUILLARK_FORMAT_GREY8 || width <= 0) return 0;
  int16_t rows = quillark_whole_rows(length, (unsigned long)width, height);
  rows = quillark_whole_rows(mask_length, ((unsigned long)width + 7u) / 8u, rows);
  if (rows != 0) gfx.drawGrayscaleBitmap(x, y, table, mask, width, rows);
  return rows;
}

#endif /* QUILLARK_ADAFRUIT_LEVELS_H */
