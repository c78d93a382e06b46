/* SPDX-License-Identifier: MIT */
/* quillark_adafruit_epaper.h - draws Quillark's tables for colour e-paper with Adafruit GFX, on
 * any Adafruit_GFX: the displays of the e-paper libraries built on it (GxEPD2's, Adafruit_EPD's)
 * and canvases such as GFXcanvas16.
 *
 * A three-colour panel takes a planes table (quillark-convert --format planes --header, written
 * without --invert, as drawBitmap draws the 1 bits):
 *
 *     #include "logo.h"
 *     #include "quillark_adafruit_epaper.h"
 *
 *     display.fillScreen(GxEPD_WHITE);
 *     quillark_draw_planes(display, 0, 0, logo_black, logo_colour, LOGO_PLANE_BYTES, LOGO_WIDTH,
 *                          LOGO_HEIGHT, GxEPD_BLACK, GxEPD_RED);
 *
 * which draws the colour plane's 1 bits in the second colour with drawBitmap, then the black
 * plane's in the first (so that the black ink wins where a damaged table inks both, as
 * quillark_plane_pixel reads it), and leaves the paper as it is.
 *
 * A seven-colour panel, or any palette, takes an index table (quillark-convert --format index4
 * --palette acep7 --header):
 *
 *     GFXcanvas16 canvas(LOGO_WIDTH, LOGO_HEIGHT);
 *     quillark_draw_indexed(canvas, 0, 0, logo, LOGO_BYTES, LOGO_FORMAT, LOGO_WIDTH, LOGO_HEIGHT,
 *                           logo_palette, LOGO_COLOURS);
 *
 * which writes each pixel in its palette word with writePixel, inside one startWrite and
 * endWrite: into a GFXcanvas16, whose buffer (getBuffer()) then holds the picture's RGB565
 * words, or onto any display whose colours are RGB565 words, as GxEPD2's GxEPD_BLACK,
 * GxEPD_WHITE and GxEPD_RED are. The palette must be written without --swap-bytes.
 *
 * Each cuts the picture to the rows its arrays hold and returns the rows drawn, 0 for a table of
 * another format. They pass the const arrays to the overloads taking const pointers, and read
 * the tables with QUILLARK_READ_BYTE and QUILLARK_READ_WORD: from program memory on AVR.
 */
#ifndef QUILLARK_ADAFRUIT_EPAPER_H
#define QUILLARK_ADAFRUIT_EPAPER_H

#include <Adafruit_GFX.h>
#include <stdint.h>

#include "quillark_indices.h"
#include "quillark_planes.h"

inline int16_t quillark_draw_planes(Adafruit_GFX& gfx, int16_t x, int16_t y, const uint8_t* black,
                                    const uint8_t* colour, uint32_t plane_bytes, int16_t width,
                                    int16_t height, uint16_t black_ink, uint16_t colour_ink) {
  if (width <= 0 || height <= 0) return 0;
  const uint32_t rows = plane_bytes / QUILLARK_PLANE_STRIDE(width);
  const int16_t drawn = rows < (uint32_t)height ? (int16_t)rows : height;
  if (drawn == 0) return 0;
  gfx.drawBitmap(x, y, colour, width, drawn, colour_ink);
  gfx.drawBitmap(x, y, black, width, drawn, black_ink);
  return drawn;
}

inline int16_t quillark_draw_indexed(Adafruit_GFX& gfx, int16_t x, int16_t y, const uint8_t* table,
                                     unsigned long length, int format, int16_t width,
                                     int16_t height, const uint16_t* palette,
                                     unsigned int colours) {
  if (format == QUILLARK_FORMAT_RGB332 || quillark_index_bits(format) == 0 || width <= 0 ||
      height <= 0)
    return 0;
  const unsigned long rows = length / quillark_index_stride(format, (unsigned long)width);
  const int16_t drawn = rows < (unsigned long)height ? (int16_t)rows : height;
  gfx.startWrite();
  for (int16_t row = 0; row < drawn; ++row) {
    for (int16_t column = 0; column < width; ++column) {
      const int index = quillark_index(table, length, format, (unsigned long)width,
                                       (unsigned long)height, column, row);
      gfx.writePixel((int16_t)(x + column), (int16_t)(y + row),
                     quillark_palette_colour(palette, colours, index));
    }
  }
  gfx.endWrite();
  return drawn;
}

#endif /* QUILLARK_ADAFRUIT_EPAPER_H */
