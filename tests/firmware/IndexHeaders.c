/* The index table header compiled as C99, on the host and, where avr-gcc is found, for an AVR,
 * whose int is 16 bits wide: a pixel's index and its palette word read from flash. */
#include <stdint.h>

#include "firmware/quillark_indices.h"

#ifndef PROGMEM
#define PROGMEM
#endif

static const uint16_t palette[] PROGMEM = {0xF800, 0x07E0, 0x001F};
static const uint8_t picture[] PROGMEM = {0x1B, 0x80};

unsigned int quillark_index_headers_compile(void);

unsigned int quillark_index_headers_compile(void) {
  const int index =
      quillark_index(picture, QUILLARK_LENGTH(picture), QUILLARK_FORMAT_INDEX2, 5, 1, 4, 0);
  return quillark_palette_colour(palette, QUILLARK_LENGTH(palette), index) ^
         quillark_rgb332_colour(0xE3) ^
         (unsigned int)quillark_index_stride(QUILLARK_FORMAT_INDEX4, 7);
}
