/* SPDX-License-Identifier: MIT */
/* quillark_ssd1306.h - copies a Quillark pages table (quillark-convert --format pages) into the
 * memory of an SSD1306 or SH1106 OLED, or a buffer laid out like it: one byte a column of a
 * page of 8 rows, bit 0 the page's top row, buffer_width bytes a page. That is the buffer of
 * Adafruit_SSD1306's getBuffer() and of u8g2's getBufferPtr() with a full-buffer (_F_)
 * constructor of those controllers.
 *
 *     #include "logo.h"                // quillark-convert --format pages --header
 *     #include "quillark_ssd1306.h"
 *
 *     quillark_copy_pages(display.getBuffer(), 128, 64 / 8, 32, 2,
 *                         logo, LOGO_BYTES, LOGO_WIDTH, LOGO_HEIGHT);
 *     display.display();
 *
 * puts the picture's top-left pixel at column 32, pixel row 16 (page 2). C99 and C++, no
 * allocation.
 */
#ifndef QUILLARK_SSD1306_H
#define QUILLARK_SSD1306_H

#include <stdint.h>

#include "quillark_table.h"

/* Copies the `width` x `height` pages table of `length` bytes into the buffer of
   buffer_pages pages, buffer_width bytes each, from column x of page `page` on; x and page may
   lie anywhere. Columns and pages outside the buffer are left out, and so are those whose bytes
   lie beyond `length`. The bytes under the picture are replaced, lit and dark pixels alike,
   except for the rows below the picture in its last page, which keep what they showed. */
static inline void quillark_copy_pages(uint8_t* buffer, unsigned int buffer_width,
                                       unsigned int buffer_pages, long x, long page,
                                       const uint8_t* table, unsigned long length,
                                       unsigned long width, unsigned long height) {
  const unsigned long pages = (height + 7u) / 8u;
  /* The rows of the last page that belong to the picture. */
  const uint8_t last_rows = (uint8_t)(height % 8u == 0 ? 0xFFu : (1u << (height % 8u)) - 1u);
  unsigned long p, c;
  for (p = 0; p < pages; ++p) {
    const long to_page = page + (long)p;
    const uint8_t keep = p + 1u == pages ? (uint8_t)~last_rows : (uint8_t)0u;
    if (to_page < 0 || to_page >= (long)buffer_pages) continue;
    for (c = 0; c < width; ++c) {
      const long to_column = x + (long)c;
      const unsigned long from = p * width + c;
      uint8_t* to;
      if (to_column < 0 || to_column >= (long)buffer_width) continue;
      if (from >= length) return;
      to = buffer + (unsigned long)to_page * buffer_width + (unsigned long)to_column;
      *to = (uint8_t)((*to & keep) | (QUILLARK_READ_BYTE(table + from) & (uint8_t)~keep));
    }
  }
}

#endif /* QUILLARK_SSD1306_H */
