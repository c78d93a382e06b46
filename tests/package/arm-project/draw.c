/*
 * Adds up the run lengths of the logo table until a zero count ends it.
 */
#include <quillark_table.h>

#include "logo.h"

uint16_t logo_pixels(void);

uint16_t logo_pixels(void) {
  quillark_reader reader;
  uint16_t colour, count, pixels = 0;

  quillark_begin(&reader, logo, LOGO_WORDS);
  while ((count = quillark_next_run(&reader, &colour)) != 0)
    pixels += count;
  return pixels;
}
