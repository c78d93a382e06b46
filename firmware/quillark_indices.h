/* SPDX-License-Identifier: MIT */
/* quillark_indices.h - reads Quillark's index tables and RGB332 tables on a microcontroller.
 *
 * C99 and C++, one header, no allocation. quillark-convert --format index4 --header writes
 *
 *     const uint16_t logo_palette[] PROGMEM =  //Palette: 16 RGB565 colours
 *     const uint8_t logo[] PROGMEM =  //index4: 4 bits a pixel, indices into the palette, 320x240
 * px
 *
 * and logo.h with LOGO_WIDTH, LOGO_HEIGHT, LOGO_BYTES (the array's length), LOGO_STRIDE (bytes
 * a row), LOGO_FORMAT, LOGO_COLOURS (the palette's length) and LOGO_SWAPPED (1 when the
 * palette's words have their bytes exchanged, --swap-bytes). Rows go from the top; each row
 * starts on a fresh byte, the leftmost pixel in the most significant bits, padding bits 0.
 *
 *     QUILLARK_FORMAT_INDEX1, _INDEX2, _INDEX4, _INDEX8   1, 2, 4 or 8 bits a pixel: an index
 *                            into the palette of RGB565 words (their bytes exchanged after
 *                            --swap-bytes)
 *     QUILLARK_FORMAT_RGB332 1 byte a pixel, RRRGGGBB
 *
 *     #include "logo.h"
 *     #include "quillark_indices.h"
 *
 *     int index = quillark_index(logo, LOGO_BYTES, LOGO_FORMAT, LOGO_WIDTH, LOGO_HEIGHT, x, y);
 *     uint16_t colour = quillark_palette_colour(logo_palette, LOGO_COLOURS, index);
 *
 * quillark_index answers -1 for a pixel outside the picture, one whose byte lies beyond the
 * length it was given, and a format it does not know. Bytes and words are read with
 * QUILLARK_READ_BYTE and QUILLARK_READ_WORD (quillark_table.h), from program memory on AVR.
 */
#ifndef QUILLARK_INDICES_H
#define QUILLARK_INDICES_H

#include <stdint.h>

#include "quillark_table.h"

/* Bits a pixel of the format: 1, 2, 4 or 8; 0 for another format. */
static inline unsigned int quillark_index_bits(int format) {
  switch (format) {
    case QUILLARK_FORMAT_INDEX1:
      return 1;
    case QUILLARK_FORMAT_INDEX2:
      return 2;
    case QUILLARK_FORMAT_INDEX4:
      return 4;
    case QUILLARK_FORMAT_INDEX8:
    case QUILLARK_FORMAT_RGB332:
      return 8;
    default:
      return 0;
  }
}

/* Bytes a row of the format takes; 0 for another format. */
static inline unsigned long quillark_index_stride(int format, unsigned long width) {
  return (width * quillark_index_bits(format) + 7u) / 8u;
}

/* The index (or RGB332 byte) of pixel x, y of a table of `length` bytes, or -1 (see above). */
static inline int quillark_index(const uint8_t* table, unsigned long length, int format,
                                 unsigned long width, unsigned long height, long x, long y) {
  const unsigned int bits = quillark_index_bits(format);
  const unsigned long stride = quillark_index_stride(format, width);
  unsigned long byte;
  unsigned int shift;
  if (bits == 0 || x < 0 || y < 0 || (unsigned long)x >= width || (unsigned long)y >= height)
    return -1;
  byte = (unsigned long)y * stride + (unsigned long)x * bits / 8u;
  if (byte >= length) return -1;
  shift = 8u - bits - (unsigned int)((unsigned long)x * bits % 8u);
  return (int)((QUILLARK_READ_BYTE(table + byte) >> shift) & ((1u << bits) - 1u));
}

/* The RGB565 word of palette entry `index` of a palette of `colours` words, as the table holds
   it; 0 for an index outside the palette. */
static inline uint16_t quillark_palette_colour(const uint16_t* palette, unsigned int colours,
                                               int index) {
  return index < 0 || (unsigned int)index >= colours ? 0 : QUILLARK_READ_WORD(palette + index);
}

/* The RGB565 word of an RGB332 byte as TFT_eSPI widens it (color8to16, and its 8-bit
   pushImage): red's and green's 3 bits repeated to 5 and 6 bits, blue's 2 bits as 0, 11, 21
   or 31 (blue x 31 / 3, rounded up). */
static inline uint16_t quillark_rgb332_colour(uint8_t colour) {
  const unsigned int red = colour >> 5, green = (colour >> 2) & 7u, blue = colour & 3u;
  const unsigned int red5 = red << 2 | red >> 1, green6 = green << 3 | green,
                     blue5 = (blue * 31u + 2u) / 3u;
  return (uint16_t)(red5 << 11 | green6 << 5 | blue5);
}

#endif
