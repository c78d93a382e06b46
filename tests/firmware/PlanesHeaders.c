/* The planes header compiled as C99, on the host and, where avr-gcc is found, for an AVR, whose
 * int is 16 bits wide: a pixel's ink read from flash. */
#include <stdint.h>

#include "firmware/quillark_planes.h"

#ifndef PROGMEM
#define PROGMEM
#endif

static const uint8_t black[] PROGMEM = {0x80, 0x01};
static const uint8_t colour[] PROGMEM = {0x40, 0x00};

int quillark_planes_headers_compile(void);

int quillark_planes_headers_compile(void) {
  return quillark_plane_pixel(black, colour, QUILLARK_LENGTH(black), 9, 1, 0, 1, 0) +
         (int)QUILLARK_PLANE_STRIDE(65535u);
}
