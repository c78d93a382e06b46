/* SPDX-License-Identifier: MIT */
/* quillark_levels.h - reads Quillark's monochrome and greyscale tables on a microcontroller.
 *
 * C99 and C++, one header, no allocation. quillark-convert --format KIND --header writes
 *
 *     const uint8_t logo[] PROGMEM =  //mono: 1 bit a pixel, most significant bit leftmost, 128x64
 * px
 *
 * and logo.h with LOGO_WIDTH, LOGO_HEIGHT, LOGO_BYTES (the array's length), LOGO_STRIDE (bytes
 * a row, or a page for QUILLARK_FORMAT_PAGES) and LOGO_FORMAT. Rows go from the top; each row
 * (each page) starts on a fresh byte, its padding bits 0.
 *
 *     QUILLARK_FORMAT_MONO   1 bit a pixel, the leftmost pixel in the most significant bit
 *     QUILLARK_FORMAT_XBM    1 bit a pixel, the leftmost pixel in the least significant bit
 *     QUILLARK_FORMAT_PAGES  byte x + (y / 8) * width holds column x of page y / 8, bit y % 8
 *                            (bit 0 the page's top row), as SSD1306 and SH1106 memory does
 *     QUILLARK_FORMAT_GREY2  2 bits a pixel, the leftmost pixel in the top bits
 *     QUILLARK_FORMAT_GREY4  4 bits a pixel, the left pixel in the high nibble
 *     QUILLARK_FORMAT_GREY8  1 byte a pixel
 *
 * A pixel's level k (0 to levels - 1: 2, 4, 16 or 256 levels) shows grey k * 255 / (levels - 1),
 * lit or light as the panel shows it; a table made with --invert holds levels - 1 - k instead.
 *
 *     #include "logo.h"
 *     #include "quillark_levels.h"
 *
 *     int level = quillark_level(logo, LOGO_BYTES, LOGO_FORMAT, LOGO_WIDTH, LOGO_HEIGHT, x, y);
 *
 * quillark_level answers -1 for a pixel outside the picture, one whose byte lies beyond the
 * length it was given, and a format it does not know. Bytes are read with
 * QUILLARK_READ_BYTE (quillark_table.h), from program memory on AVR.
 */
#ifndef QUILLARK_LEVELS_H
#define QUILLARK_LEVELS_H

#include <stdint.h>

#include "quillark_table.h"

/* How many levels a pixel of the format takes: 2, 4, 16 or 256; 0 for another format. */
static inline unsigned int quillark_levels(int format) {
  switch (format) {
    case QUILLARK_FORMAT_MONO:
    case QUILLARK_FORMAT_XBM:
    case QUILLARK_FORMAT_PAGES:
      return 2;
    case QUILLARK_FORMAT_GREY2:
      return 4;
    case QUILLARK_FORMAT_GREY4:
      return 16;
    case QUILLARK_FORMAT_GREY8:
      return 256;
    default:
      return 0;
  }
}

/* The grey, 0 to 255, that level k of the format stands for. */
static inline uint8_t quillark_level_grey(int format, unsigned int level) {
  const unsigned int levels = quillark_levels(format);
  return levels == 0 || level >= levels ? 0 : (uint8_t)(level * 255u / (levels - 1u));
}

/* Bytes a row of the format takes, or a page of 8 rows for QUILLARK_FORMAT_PAGES; 0 for
   another format. */
static inline unsigned long quillark_stride(int format, unsigned long width) {
  const unsigned int levels = quillark_levels(format);
  if (format == QUILLARK_FORMAT_PAGES) return width;
  if (levels == 0) return 0;
  /* 1, 2, 4 or 8 bits a pixel */
  return (width * (levels == 2 ? 1u : levels == 4 ? 2u : levels == 16 ? 4u : 8u) + 7u) / 8u;
}

/* The level of pixel x, y of a table of `length` bytes in the format, or -1 (see above). */
static inline int quillark_level(const uint8_t* table, unsigned long length, int format,
                                 unsigned long width, unsigned long height, long x, long y) {
  const unsigned long stride = quillark_stride(format, width);
  unsigned long byte;
  unsigned int shift, bits;
  if (stride == 0 || x < 0 || y < 0 || (unsigned long)x >= width || (unsigned long)y >= height)
    return -1;
  switch (format) {
    case QUILLARK_FORMAT_MONO:
      byte = (unsigned long)y * stride + (unsigned long)x / 8u;
      shift = 7u - (unsigned int)(x % 8);
      bits = 1u;
      break;
    case QUILLARK_FORMAT_XBM:
      byte = (unsigned long)y * stride + (unsigned long)x / 8u;
      shift = (unsigned int)(x % 8);
      bits = 1u;
      break;
    case QUILLARK_FORMAT_PAGES:
      byte = (unsigned long)x + (unsigned long)(y / 8) * width;
      shift = (unsigned int)(y % 8);
      bits = 1u;
      break;
    case QUILLARK_FORMAT_GREY2:
      byte = (unsigned long)y * stride + (unsigned long)x / 4u;
      shift = 6u - 2u * (unsigned int)(x % 4);
      bits = 2u;
      break;
    case QUILLARK_FORMAT_GREY4:
      byte = (unsigned long)y * stride + (unsigned long)x / 2u;
      shift = x % 2 == 0 ? 4u : 0u;
      bits = 4u;
      break;
    default: /* QUILLARK_FORMAT_GREY8 */
      byte = (unsigned long)y * stride + (unsigned long)x;
      shift = 0u;
      bits = 8u;
      break;
  }
  if (byte >= length) return -1;
  return (int)((QUILLARK_READ_BYTE(table + byte) >> shift) & ((1u << bits) - 1u));
}

#endif /* QUILLARK_LEVELS_H */
