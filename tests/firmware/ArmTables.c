/* The plain and the compressed table of a 320 x 240 picture, built for a Cortex-M4 with the
   reader that reads either kind: the entry adds up the pixels of both. QUILLARK_PLAIN_TABLE and
   QUILLARK_COMPRESSED_TABLE name the tables' files. */
#include <stdint.h>

#define PROGMEM
#include QUILLARK_PLAIN_TABLE
#include QUILLARK_COMPRESSED_TABLE
#include "firmware/quillark_table.h"

uint32_t count_pixels(void);

static uint32_t pixels_of(const uint16_t* table, unsigned int length) {
  quillark_reader reader;
  uint16_t colour;
  uint32_t pixels = 0;

  quillark_begin(&reader, table, length);
  while (quillark_next_pixel(&reader, &colour))
    ++pixels;
  return pixels;
}

uint32_t count_pixels(void) {
  return pixels_of(plain, QUILLARK_LENGTH(plain)) +
         pixels_of(compressed, QUILLARK_LENGTH(compressed));
}
