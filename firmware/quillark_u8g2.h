/* SPDX-License-Identifier: MIT */
/* quillark_u8g2.h - draws Quillark's 1-bit tables with u8g2, in its current draw colour and
 * bitmap mode.
 *
 *     #include <U8g2lib.h>
 *     #include "logo.h"                   // quillark-convert --format xbm --header
 *     #include "quillark_u8g2.h"
 *
 *     u8g2.firstPage();
 *     do {
 *         quillark_draw_mono(u8g2, 0, 0, logo, LOGO_BYTES, LOGO_FORMAT, LOGO_WIDTH, LOGO_HEIGHT);
 *     } while (u8g2.nextPage());
 *
 * An xbm table goes through drawXBMP and a mono table through drawBitmap, both of which read
 * program memory on AVR. drawBitmap draws whole bytes, and in u8g2's solid bitmap mode a
 * byte's padding bits would clear the columns right of the picture: a mono row whose width is
 * not a multiple of 8 goes as its whole bytes to drawBitmap and its last bits, turned
 * leftmost-lowest into a byte of RAM, to drawXBM, so that exactly the picture's pixels are drawn.
 * The picture is cut to the rows the array holds; the rows drawn are returned, 0 for a table of
 * another format.
 */
#ifndef QUILLARK_U8G2_H
#define QUILLARK_U8G2_H

#include <U8g2lib.h>
#include <stdint.h>

#include "quillark_levels.h"

inline u8g2_uint_t quillark_draw_mono(U8G2& u8g2, u8g2_uint_t x, u8g2_uint_t y,
                                      const uint8_t* table, unsigned long length, int format,
                                      u8g2_uint_t width, u8g2_uint_t height) {
  if (format != QUILLARK_FORMAT_MONO && format != QUILLARK_FORMAT_XBM) return 0;
  const unsigned long stride = quillark_stride(format, width);
  if (stride == 0) return 0;
  const u8g2_uint_t rows = length / stride < height ? (u8g2_uint_t)(length / stride) : height;
  if (rows == 0) return 0;
  if (format == QUILLARK_FORMAT_XBM) {
    u8g2.drawXBMP(x, y, width, rows, table);
  } else if (width % 8u == 0) {
    u8g2.drawBitmap(x, y, (u8g2_uint_t)stride, rows, table);
  } else {
    const u8g2_uint_t whole = (u8g2_uint_t)(width / 8u);
    for (u8g2_uint_t row = 0; row < rows; ++row) {
      const uint8_t* bytes = table + (unsigned long)row * stride;
      const uint8_t last = QUILLARK_READ_BYTE(bytes + whole);
      uint8_t reversed = 0;
      for (unsigned int bit = 0; bit < 8u; ++bit)
        reversed = (uint8_t)(reversed | ((last >> (7u - bit)) & 1u) << bit);
      if (whole != 0) u8g2.drawBitmap(x, (u8g2_uint_t)(y + row), whole, 1, bytes);
      u8g2.drawXBM((u8g2_uint_t)(x + whole * 8u), (u8g2_uint_t)(y + row), (u8g2_uint_t)(width % 8u),
                   1, &reversed);
    }
  }
  return rows;
}

#endif /* QUILLARK_U8G2_H */
