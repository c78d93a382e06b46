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
 * program memory on AVR. The picture is cut to the rows the array holds; the rows drawn are
 * returned, 0 for a table of another format.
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
  } else {
    u8g2.drawBitmap(x, y, (u8g2_uint_t)stride, rows, table);
  }
  return rows;
}

#endif /* QUILLARK_U8G2_H */
