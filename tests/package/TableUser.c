/* Uses four tables, one with a mask and one with the extended header, and an animation's
   five frames, through their headers alone, as a firmware's other sources do; compiled as C and
   as C++, and linked with tables compiled as the other language. Exits with 0 when each table
   yields its picture's pixels through the reader that its header names, and the mask of an
   alpha ramp (alpha 0 on the left, 255 on the right) tells its opaque pixels; the extended
   table is read by the reader that the table itself names; the animation's frames, of 30 ms
   each, take their turns. */
#include <quillark_frames.h>
#include <quillark_table.h>

#include "icon.h"
#include "kind.h"
#include "logo.h"
#include "ramp.h"
#include "spin.h"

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

/* The pixels of a table that says its kind, from its first pixel word on. */
static unsigned long PixelsOfItsKind(const uint16_t* table, unsigned int words) {
  quillark_reader reader;
  uint16_t colour;
  unsigned long pixels = 0;

  quillark_begin(&reader, table, words);
  if (reader.next != table + KIND_FIRST_PIXEL) return 0;
  while (quillark_next_pixel(&reader, &colour))
    ++pixels;
  return pixels;
}

int main(void) {
  const int logo_ok = LOGO_COMPRESSED == 1 && Pixels(logo, LOGO_WORDS, LOGO_COMPRESSED) ==
                                                  (unsigned long)LOGO_WIDTH * LOGO_HEIGHT;
  const int icon_ok = ICON_COMPRESSED == 0 && Pixels(icon, ICON_WORDS, ICON_COMPRESSED) ==
                                                  (unsigned long)ICON_WIDTH * ICON_HEIGHT;
  const unsigned int mask_bytes = QUILLARK_LENGTH(ramp_mask);
  const int ramp_ok =
      Pixels(ramp, RAMP_WORDS, RAMP_COMPRESSED) == (unsigned long)RAMP_WIDTH * RAMP_HEIGHT &&
      !quillark_opaque(ramp_mask, mask_bytes, RAMP_WIDTH, 0, 0) &&
      quillark_opaque(ramp_mask, mask_bytes, RAMP_WIDTH, RAMP_WIDTH - 1, RAMP_HEIGHT - 1);
  const int kind_ok = KIND_FIRST_PIXEL == 4 && KIND_FORMAT == QUILLARK_FORMAT_RGB565 &&
                      PixelsOfItsKind(kind, KIND_WORDS) == (unsigned long)KIND_WIDTH * KIND_HEIGHT;
  const unsigned long spin_pixels = (unsigned long)SPIN_0_WIDTH * SPIN_0_HEIGHT;
  const int spin_ok = SPIN_FRAMES == 5 && QUILLARK_LENGTH(spin_delays) == SPIN_FRAMES &&
                      Pixels(spin_0, SPIN_0_WORDS, SPIN_0_COMPRESSED) == spin_pixels &&
                      Pixels(spin_4, SPIN_4_WORDS, SPIN_4_COMPRESSED) == spin_pixels &&
                      QUILLARK_LENGTH(spin_4_mask) == (SPIN_4_WIDTH + 7) / 8 * SPIN_4_HEIGHT &&
                      quillark_frames_duration(spin_delays, SPIN_FRAMES) == 150 &&
                      quillark_frame_at(spin_delays, SPIN_FRAMES, 29) == 0 &&
                      quillark_frame_at(spin_delays, SPIN_FRAMES, 121) == 4;
  return logo_ok && icon_ok && ramp_ok && kind_ok && spin_ok && LOGO_SWAPPED == 0 &&
                 ICON_FIRST_PIXEL == 1
             ? 0
             : 1;
}
