/* A running checksum of a stream of pixel words (Fletcher's, over 16-bit words), so that the
   pixels a table yields on the host and in the simulator can be compared as one line. */
#ifndef QUILLARK_PIXEL_CHECKSUM_H
#define QUILLARK_PIXEL_CHECKSUM_H

#include <stdint.h>
#include <stdio.h>

typedef struct pixel_checksum {
  uint32_t low;
  uint32_t high;
  uint32_t pixels;
} pixel_checksum;

static inline void checksum_add(pixel_checksum* sum, uint16_t pixel) {
  sum->low = (sum->low + pixel) % 65535u;
  sum->high = (sum->high + sum->low) % 65535u;
  ++sum->pixels;
}

static inline void checksum_print(const char* reader, const pixel_checksum* sum) {
  printf("%s pixels %lu checksum %08lX", reader, (unsigned long)sum->pixels,
         (unsigned long)(sum->high << 16 | sum->low));
}

#endif
