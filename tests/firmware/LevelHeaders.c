/* The level format headers compiled as C99, on the host and, where avr-gcc is found, for an
 * AVR, whose int is 16 bits wide: a pixel's level read from flash, and a copy into a page
 * buffer. */
#include <stdint.h>

#include "firmware/quillark_levels.h"
#include "firmware/quillark_ssd1306.h"

#ifndef PROGMEM
#define PROGMEM
#endif

static const uint8_t picture[] PROGMEM = {0x80, 0x01};

int quillark_level_headers_compile(uint8_t* buffer);

int quillark_level_headers_compile(uint8_t* buffer) {
  quillark_copy_pages(buffer, 128, 8, 3, 1, picture, QUILLARK_LENGTH(picture), 2, 1);
  return quillark_level(picture, QUILLARK_LENGTH(picture), QUILLARK_FORMAT_MONO, 9, 1, 0, 0) +
         quillark_level_grey(QUILLARK_FORMAT_GREY4, 7);
}
