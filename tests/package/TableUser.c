/* Uses two tables through their headers alone, as a firmware's other sources do; compiled as
   C and as C++, and linked with tables compiled as the other language. Exits with 0 when
   each table yields its picture's pixels through the reader that its header names. */
#include <quillark_table.h>

#include "icon.h"
#include "logo.h"

static unsigned long Pixels(const uint16_t* table, unsigned int words, int compressed) {
  quillark_reader reader;
  uint16_t colour;
  unsigned long pixels = 0;

  quillark_begin(&reader, table, words);
  while (compressed ? quillark_next_compressed(&reader, &colour)
                    : quillark_next_plain(&reader, &colour))
    ++pixels;
  return pixels;
}

int main(void) {
  const int logo_ok = LOGO_COMPRESSED == 1 && Pixels(logo, LOGO_WORDS, LOGO_COMPRESSED) ==
                                                  (unsigned long)LOGO_WIDTH * LOGO_HEIGHT;
  const int icon_ok = ICON_COMPRESSED == 0 && Pixels(icon, ICON_WORDS, ICON_COMPRESSED) ==
                                                  (unsigned long)ICON_WIDTH * ICON_HEIGHT;
  return logo_ok && icon_ok && LOGO_SWAPPED == 0 ? 0 : 1;
}
