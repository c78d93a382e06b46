/* SPDX-License-Identifier: MIT */
/* quillark_planes.h - reads Quillark's planes tables for three-colour e-paper on a
 * microcontroller.
 *
 * C99 and C++, one header, no allocation. quillark-convert --format planes --header writes
 *
 *     const uint8_t logo_black[] PROGMEM =  //planes: the black plane, 1 bit a pixel, 1 = ink, ...
 *     const uint8_t logo_colour[] PROGMEM =  //planes: the colour plane, 1 bit a pixel, 1 = ink,
 * ...
 *
 * and logo.h with LOGO_WIDTH, LOGO_HEIGHT, LOGO_BYTES (both planes), LOGO_STRIDE (bytes a row),
 * LOGO_FORMAT (QUILLARK_FORMAT_PLANES) and LOGO_PLANE_BYTES (one plane's length). Each plane
 * holds 1 bit a pixel, the leftmost pixel in the most significant bit, rows from the top, each
 * on a fresh byte: 1 where the pixel takes that plane's ink (the palette's entry 0, black, for
 * the black plane; entry 2, red or yellow, for the colour plane), 0 for the paper (entry 1) and
 * the padding bits. A table written with --invert holds every bit the other way, 0 for ink, as
 * panels whose memory takes 0 as ink want it.
 *
 *     #include "logo.h"
 *     #include "quillark_planes.h"
 *
 *     int ink = quillark_plane_pixel(logo_black, logo_colour, LOGO_PLANE_BYTES, LOGO_WIDTH,
 *                                    LOGO_HEIGHT, 0, x, y);   // 1 for a table made with --invert
 *
 * quillark_plane_pixel answers 0 for paper, 1 for the black ink, 2 for the colour ink (the
 * black ink where a damaged table inks both), and -1 for a pixel outside the picture or one
 * whose byte lies beyond plane_bytes. Bytes are read with QUILLARK_READ_BYTE
 * (quillark_table.h), from program memory on AVR.
 */
#ifndef QUILLARK_PLANES_H
#define QUILLARK_PLANES_H

#include <stdint.h>

#include "quillark_table.h"

/* What quillark_plane_pixel answers. */
#define QUILLARK_PLANE_PAPER 0
#define QUILLARK_PLANE_BLACK 1
#define QUILLARK_PLANE_COLOUR 2

/* Bytes a row of a plane of `width` pixels takes. */
#define QUILLARK_PLANE_STRIDE(width) (((uint32_t)(width) + 7u) / 8u)

static inline int quillark_plane_pixel(const uint8_t* black, const uint8_t* colour,
                                       uint32_t plane_bytes, uint16_t width, uint16_t height,
                                       int inverted, uint16_t x, uint16_t y) {
  const uint32_t byte = (uint32_t)y * QUILLARK_PLANE_STRIDE(width) + x / 8u;
  const uint8_t bit = (uint8_t)(0x80u >> (x % 8u));
  const uint8_t ink = inverted ? 0u : bit;
  if (x >= width || y >= height || byte >= plane_bytes) return -1;
  if ((QUILLARK_READ_BYTE(black + byte) & bit) == ink) return QUILLARK_PLANE_BLACK;
  if ((QUILLARK_READ_BYTE(colour + byte) & bit) == ink) return QUILLARK_PLANE_COLOUR;
  return QUILLARK_PLANE_PAPER;
}

#endif /* QUILLARK_PLANES_H */
