/* SPDX-License-Identifier: MIT */
/* quillark_table.h - reads Quillark's picture tables back on a microcontroller.
 *
 * C99 and C++, one header, no allocation, nothing beyond <stdint.h> (and the toolchain's
 * <avr/pgmspace.h> or <pgmspace.h> where it has one). A table as Quillark writes it:
 *
 *     const uint16_t logo[] PROGMEM =  //Compressed picture
 *     {
 *     0x0A05,  //Width (MSB)& Height (LSB)
 *     0xFFFF,0xFFFF,0x0032,};
 *
 * The first word is the size: width in the high byte, height in the low byte. The rest are
 * the picture's RGB565 pixel words, row by row from the top-left corner. A plain table
 * ("Uncompressed picture") holds one word a pixel. In a compressed table a word v that the
 * next word does not repeat is one pixel, and v, v, n is a run of n pixels of colour v; runs
 * go on across rows.
 *
 * Example: draw a table at (x, y) on a display that takes a window and then its pixels.
 *
 *     #include <avr/pgmspace.h>        // elsewhere: #define PROGMEM before the table
 *     #include <stdint.h>
 *     #include "logo.c"                // written by Quillark
 *     #include "quillark_table.h"
 *
 *     void draw_logo(uint8_t x, uint8_t y)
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
 * A table does not say whether it is compressed (only its comment does): call the reader
 * that matches the table. A reader never yields more than width x height pixels and never
 * reads beyond the length it was given, whatever the words hold. A table that ends early
 * yields fewer pixels; quillark_pixels_left() then tells how many are missing. A compressed
 * table's damaged runs are taken as they stand: a count beyond the picture is cut at its
 * end, a zero count yields nothing, and a run whose count word is missing ends the table.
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

#ifndef QUILLARK_READ_WORD
#if defined(pgm_read_word)
#define QUILLARK_READ_WORD(address) pgm_read_word(address)
#else
#define QUILLARK_READ_WORD(address) (*(address))
#endif
#endif

#ifndef QUILLARK_READ_BYTE
#if defined(pgm_read_byte)
#define QUILLARK_READ_BYTE(address) pgm_read_byte(address)
#else
#define QUILLARK_READ_BYTE(address) (*(address))
#endif
#endif

/* The length in words of a table (in bytes of a mask) defined in this translation unit. */
#define QUILLARK_LENGTH(table) (sizeof(table) / sizeof((table)[0]))

typedef struct quillark_reader {
  uint8_t width;  /* from the size word; 0 for a table of no words */
  uint8_t height; /* from the size word */
  /* The rest is the reader's own. */
  const uint16_t* next; /* the next word to read */
  const uint16_t* end;  /* one past the table's last word */
  uint16_t left;        /* pixels not yet handed out nor held in the current run */
  uint16_t run_left;    /* pixels of the current run not yet handed out */
  uint16_t colour;      /* colour of the current run */
} quillark_reader;

/* Starts reading a table of `length` words, size word included. */
static inline void quillark_begin(quillark_reader* reader, const uint16_t* table,
                                  unsigned int length) {
  const uint16_t size = length != 0 ? QUILLARK_READ_WORD(table) : 0;
  reader->width = (uint8_t)(size >> 8);
  reader->height = (uint8_t)size;
  reader->next = length != 0 ? table + 1 : table;
  reader->end = table + length;
  reader->left = (uint16_t)((unsigned int)reader->width * reader->height);
  reader->run_left = 0;
  reader->colour = 0;
}

/* Pixels the picture still has to yield: after the last pixel, those a damaged table lacks. */
static inline uint16_t quillark_pixels_left(const quillark_reader* reader) {
  return (uint16_t)(reader->left + reader->run_left);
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
      if (count > reader->left) count = reader->left;
      break;
    }
  }
  reader->next = next;
  reader->left = (uint16_t)(reader->left - count);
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

/* Mask of a picture `width` pixels wide, `length` bytes long: returns 1 when pixel x, y is
   opaque, 0 when it is transparent or lies outside the mask. */
static inline int quillark_opaque(const uint8_t* mask, unsigned int length, uint8_t width, int x,
                                  int y) {
  unsigned int byte;
  /* No picture has more than 255 rows, so the byte's index fits an AVR's 16-bit int. */
  if (x < 0 || y < 0 || x >= width || y >= 255) return 0;
  byte = (unsigned int)y * ((width + 7u) / 8u) + ((unsigned int)x >> 3);
  if (byte >= length) return 0;
  return (int)((QUILLARK_READ_BYTE(mask + byte) >> (7u - ((unsigned int)x & 7u))) & 1u);
}

#endif /* QUILLARK_TABLE_H */
