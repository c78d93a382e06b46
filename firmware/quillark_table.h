/* SPDX-License-Identifier: MIT */
/* quillark_table.h - reads Quillark's picture tables back on a microcontroller.
 *
 * C99 and C++, one header, no allocation, nothing beyond <stdint.h> (and the toolchain's
 * <avr/pgmspace.h> or <pgmspace.h> where it has one). A table as Quillark writes it comes in
 * two forms. A classic table, for a picture of at most 255 x 255 pixels:
 *
 *     const uint16_t logo[] PROGMEM =  //Compressed picture
 *     {
 *     0x0A05,  //Width (MSB)& Height (LSB)
 *     0xFFFF,0xFFFF,0x0032,};
 *
 * starts with its size word: width in the high byte, height in the low byte. An extended
 * table, for a picture with a side above 255 (each side up to 65,535, at most 16,777,216
 * pixels) or written with quillark-convert --extended, starts with four words:
 *
 *     const uint16_t bg[] PROGMEM =  //Compressed picture
 *     {
 *     0x0000,  //Extended header: format, width, height
 *     0x5101,  //Format: RGB565, compressed
 *     0x0140,  //Width
 *     0x00F0,  //Height
 *     0xFFFF,0xFFFF,0xFFFF,0x001F,...
 *
 * 0x0000, which no classic table starts with (older readers see an empty picture), then the
 * format word QUILLARK_FORMAT_RGB565 plus QUILLARK_FORMAT_COMPRESSED and
 * QUILLARK_FORMAT_SWAPPED (bytes exchanged, quillark-convert --swap-bytes), the width and the
 * height. The rest are the picture's RGB565 pixel words, row by row from the top-left corner.
 * A plain table ("Uncompressed picture") holds one word a pixel. In a compressed table a word
 * v that the next word does not repeat is one pixel, and v, v, n is a run of n pixels of
 * colour v (n at most 65,535; a longer stretch is several runs); runs go on across rows.
 *
 * Example: draw a table at (x, y) on a display that takes a window and then its pixels.
 *
 *     #include <avr/pgmspace.h>        // elsewhere: #define PROGMEM before the table
 *     #include <stdint.h>
 *     #include "logo.c"                // written by Quillark
 *     #include "quillark_table.h"
 *
 *     void draw_logo(uint16_t x, uint16_t y)
 *     {
 *         quillark_reader reader;
 *         uint16_t colour, count;
 *
 *         quillark_begin(&reader, logo, QUILLARK_LENGTH(logo));
 *         display_window(x, y, reader.width, reader.height);
 *         while ((count = quillark_next_run(&reader, &colour)) != 0)
 *             display_fill(colour, count);          // count pixels of one colour
 *     }
 *
 * Pixel by pixel instead, for a compressed table:
 *
 *         while (quillark_next_compressed(&reader, &colour))
 *             push_color(colour);
 *
 * and for a plain table:
 *
 *         while (quillark_next_plain(&reader, &colour))
 *             push_color(colour);
 *
 * A classic table does not say whether it is compressed (only its comment does): call the
 * reader that matches the table. An extended table says it: reader.format holds its format
 * word (0 for a classic table), and quillark_next_pixel reads either kind, yielding nothing
 * from a classic table:
 *
 *         while (quillark_next_pixel(&reader, &colour))
 *             push_color(colour);
 *
 * After quillark_begin, reader.next points at the first pixel word in both forms (the
 * header's NAME_FIRST_PIXEL is its index), so that a plain table's pixels can be handed to a
 * display library at once. Pixels are yielded as the table stores them, swapped or not.
 *
 * A reader never yields more than width x height pixels and never reads beyond the length it
 * was given, whatever the words hold. A table too short for its header, or an extended table
 * whose format word this header does not know, reads as an empty picture (width and height
 * 0). A table that ends early yields fewer pixels; quillark_pixels_left() then tells how many
 * are missing. A compressed table's damaged runs are taken as they stand: a count beyond the
 * picture is cut at its end, a zero count yields nothing, and a run whose count word is
 * missing ends the table.
 *
 * A mask (quillark-convert --mask) follows its table in the same file:
 *
 *     const uint8_t logo_mask[] PROGMEM = {...};
 *
 * one bit a pixel, 1 where the pixel is opaque, the most significant bit first, each row
 * padded to whole bytes ((width + 7) / 8 bytes a row). Ask it about a pixel:
 *
 *     if (quillark_opaque(logo_mask, QUILLARK_LENGTH(logo_mask), reader.width, x, y))
 *         draw_pixel(x0 + x, y0 + y, colour);
 *
 * Coordinates outside the mask's width, or beyond the bytes it was given, are transparent.
 *
 * Words are read with QUILLARK_READ_WORD(address) and mask bytes with
 * QUILLARK_READ_BYTE(address): pgm_read_word and pgm_read_byte wherever the toolchain's
 * <avr/pgmspace.h> or <pgmspace.h> defines them (AVR, ESP8266, Teensy), plain reads elsewhere
 * (hosts and bare ARM, where PROGMEM is empty). Define them before including this header for
 * memory that needs another access.
 */
#ifndef QUILLARK_TABLE_H
#define QUILLARK_TABLE_H

#include <stdint.h>

/* Program memory as the toolchain has it, as the headers that quillark-convert --header writes
   take it: <avr/pgmspace.h> on AVR and Teensy, <pgmspace.h> on ESP8266, neither elsewhere. */
#if defined(__AVR__)
#include <avr/pgmspace.h>
#elif defined(__has_include)
#if __has_include(<avr/pgmspace.h>)
#include <avr/pgmspace.h>
#elif __has_include(<pgmspace.h>)
#include <pgmspace.h>
#endif
#endif

/* The argument is bracketed again for the toolchain's macro: some (LovyanGFX's fallback among
   them) cast it unbracketed, so that pgm_read_word(table + 1) would read from byte 1. */
#ifndef QUILLARK_READ_WORD
#if defined(pgm_read_word)
#define QUILLARK_READ_WORD(address) pgm_read_word((address))
#else
#define QUILLARK_READ_WORD(address) (*(address))
#endif
#endif

#ifndef QUILLARK_READ_BYTE
#if defined(pgm_read_byte)
#define QUILLARK_READ_BYTE(address) pgm_read_byte((address))
#else
#define QUILLARK_READ_BYTE(address) (*(address))
#endif
#endif

/* The length in words of a table (in bytes of a mask) defined in this translation unit. */
#define QUILLARK_LENGTH(table) (sizeof(table) / sizeof((table)[0]))

/* The format word of an extended table: the pixels' format in the high byte (RGB565; other
   formats take other values), how they are stored in the low byte. */
#define QUILLARK_FORMAT_RGB565 0x5100
#define QUILLARK_FORMAT_COMPRESSED 0x0001
#define QUILLARK_FORMAT_SWAPPED 0x0002
/* The monochrome and greyscale formats of byte arrays (quillark_levels.h), as a header's
   NAME_FORMAT names them beside QUILLARK_FORMAT_RGB565. */
#define QUILLARK_FORMAT_MONO 0x5200
#define QUILLARK_FORMAT_XBM 0x5300
#define QUILLARK_FORMAT_PAGES 0x5400
#define QUILLARK_FORMAT_GREY2 0x5500
#define QUILLARK_FORMAT_GREY4 0x5600
#define QUILLARK_FORMAT_GREY8 0x5700
/* Index tables and RGB332 tables (quillark_indices.h). */
#define QUILLARK_FORMAT_INDEX1 0x5800
#define QUILLARK_FORMAT_INDEX2 0x5900
#define QUILLARK_FORMAT_INDEX4 0x5A00
#define QUILLARK_FORMAT_INDEX8 0x5B00
#define QUILLARK_FORMAT_RGB332 0x5C00
/* The two planes of three-colour e-paper (quillark_planes.h). */
#define QUILLARK_FORMAT_PLANES 0x5D00

typedef struct quillark_reader {
  uint16_t width; /* 0 for a table that reads as an empty picture */
  uint16_t height;
  uint16_t format; /* an extended table's format word; 0 for a classic table */
  /* The rest is the reader's own. */
  const uint16_t* next; /* the next word to read */
  const uint16_t* end;  /* one past the table's last word */
  uint32_t left;        /* pixels not yet handed out nor held in the current run */
  uint16_t run_left;    /* pixels of the current run not yet handed out */
  uint16_t colour;      /* colour of the current run */
} quillark_reader;

/* Whether this header reads an extended table of this format word. */
static inline int quillark_known_format(uint16_t format) {
  return (format & ~(QUILLARK_FORMAT_COMPRESSED | QUILLARK_FORMAT_SWAPPED)) ==
         QUILLARK_FORMAT_RGB565;
}

/* Starts reading a table of `length` words, header included. */
static inline void quillark_begin(quillark_reader* reader, const uint16_t* table,
                                  unsigned int length) {
  const uint16_t first = length != 0 ? QUILLARK_READ_WORD(table) : 0;
  reader->width = 0;
  reader->height = 0;
  reader->format = 0;
  reader->next = table + length;
  reader->end = table + length;
  if (first != 0) {
    reader->width = (uint16_t)(first >> 8);
    reader->height = (uint16_t)(first & 0xFF);
    reader->next = table + 1;
  } else if (length >= 4 && quillark_known_format(QUILLARK_READ_WORD(table + 1))) {
    reader->format = QUILLARK_READ_WORD(table + 1);
    reader->width = QUILLARK_READ_WORD(table + 2);
    reader->height = QUILLARK_READ_WORD(table + 3);
    reader->next = table + 4;
  }
  reader->left = (uint32_t)reader->width * reader->height;
  reader->run_left = 0;
  reader->colour = 0;
}

/* Pixels the picture still has to yield: after the last pixel, those a damaged table lacks. */
static inline uint32_t quillark_pixels_left(const quillark_reader* reader) {
  return reader->left + reader->run_left;
}

/* Plain table: stores the next pixel and returns 1, or returns 0 after the last one. */
static inline int quillark_next_plain(quillark_reader* reader, uint16_t* pixel) {
  if (reader->left == 0 || reader->next == reader->end) return 0;
  --reader->left;
  *pixel = QUILLARK_READ_WORD(reader->next);
  ++reader->next;
  return 1;
}

/* Compressed table: reads the next item into the current run and returns its pixel count, at
   most what the picture has left; returns 0 at the end. */
static inline uint16_t quillark_read_item(quillark_reader* reader) {
  const uint16_t* next = reader->next;
  const uint16_t* const end = reader->end;
  uint16_t count = 0;
  while (reader->left != 0 && next != end) {
    const uint16_t colour = QUILLARK_READ_WORD(next);
    ++next;
    reader->colour = colour;
    if (next == end || QUILLARK_READ_WORD(next) != colour) {
      count = 1;
      break;
    }
    if (++next == end) break; /* a run without its count */
    count = QUILLARK_READ_WORD(next);
    ++next;
    if (count != 0) {
      if (count > reader->left) count = (uint16_t)reader->left;
      break;
    }
  }
  reader->next = next;
  reader->left -= count;
  return count;
}

/* Compressed table: stores the colour of the next run and returns its pixel count (at least
   1), or returns 0 after the last pixel. What quillark_next_compressed has left of a run comes
   first. */
static inline uint16_t quillark_next_run(quillark_reader* reader, uint16_t* colour) {
  uint16_t count = reader->run_left;
  if (count != 0) {
    reader->run_left = 0;
  } else {
    count = quillark_read_item(reader);
  }
  *colour = reader->colour;
  return count;
}

/* Compressed table: stores the next pixel and returns 1, or returns 0 after the last one. */
static inline int quillark_next_compressed(quillark_reader* reader, uint16_t* pixel) {
  if (reader->run_left == 0) {
    reader->run_left = quillark_read_item(reader);
    if (reader->run_left == 0) return 0;
  }
  --reader->run_left;
  *pixel = reader->colour;
  return 1;
}

/* Extended table: stores the next pixel and returns 1, or returns 0 after the last one or for a
   classic table, whose kind the table does not tell. */
static inline int quillark_next_pixel(quillark_reader* reader, uint16_t* pixel) {
  if (reader->format == 0) return 0;
  if (reader->format & QUILLARK_FORMAT_COMPRESSED) return quillark_next_compressed(reader, pixel);
  return quillark_next_plain(reader, pixel);
}

/* Mask of a picture `width` pixels wide, `length` bytes long: returns 1 when pixel x, y is
   opaque, 0 when it is transparent or lies outside the mask. */
static inline int quillark_opaque(const uint8_t* mask, unsigned int length, uint16_t width, int x,
                                  int y) {
  uint32_t row_bytes, byte;
  if (x < 0 || y < 0 || (uint32_t)x >= (uint32_t)width) return 0;
  row_bytes = ((uint32_t)width + 7u) / 8u;
  /* Rows past the mask's bytes first, so that the byte's index cannot overflow. */
  if ((uint32_t)y > length / row_bytes) return 0;
  byte = (uint32_t)y * row_bytes + ((uint32_t)x >> 3);
  if (byte >= length) return 0;
  return (int)((QUILLARK_READ_BYTE(mask + byte) >> (7u - ((unsigned int)x & 7u))) & 1u);
}

#endif /* QUILLARK_TABLE_H */
