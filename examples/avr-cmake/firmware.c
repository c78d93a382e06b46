/* Draws the three tables that the build converted, as a display driver would: a compressed
   table a run at a time, a plain one pixel by pixel, and a picture with a mask only where it
   is opaque. Here the general purpose I/O registers
   stand in for the display, so that a simulator can watch what is drawn:
     GPIOR0  the reader of the pass that starts (2 pixel by pixel, 4 runs), 0 when it ends;
     GPIOR1  one pixel, high byte first;
     GPIOR2  a run: colour, then count, each high byte first. */
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <quillark_table.h>

#include "icon.h"
#include "logo.h"
#include "sprite.h"

static void push_color(uint16_t colour) {
  GPIOR1 = (uint8_t)(colour >> 8);
  GPIOR1 = (uint8_t)colour;
}

static void fill_color(uint16_t colour, uint16_t count) {
  GPIOR2 = (uint8_t)(colour >> 8);
  GPIOR2 = (uint8_t)colour;
  GPIOR2 = (uint8_t)(count >> 8);
  GPIOR2 = (uint8_t)count;
}

/* Draws a table with the reader that its header names. */
static void draw(const uint16_t* table, unsigned int words, int compressed) {
  quillark_reader reader;
  uint16_t colour, count;

  quillark_begin(&reader, table, words);
  if (compressed) {
    GPIOR0 = 4;
    while ((count = quillark_next_run(&reader, &colour)) != 0)
      fill_color(colour, count);
  } else {
    GPIOR0 = 2;
    while (quillark_next_plain(&reader, &colour))
      push_color(colour);
  }
  GPIOR0 = 0;
}

/* Draws the opaque pixels of a compressed table, pixel by pixel, as a sprite over a
   background. */
static void draw_masked(const uint16_t* table, unsigned int words, const uint8_t* mask,
                        unsigned int mask_bytes) {
  quillark_reader reader;
  uint16_t colour;
  uint16_t pixel = 0;

  quillark_begin(&reader, table, words);
  GPIOR0 = 2;
  while (quillark_next_compressed(&reader, &colour)) {
    if (quillark_opaque(mask, mask_bytes, reader.width, pixel % reader.width, pixel / reader.width))
      push_color(colour);
    ++pixel;
  }
  GPIOR0 = 0;
}

int main(void) {
  draw(logo, LOGO_WORDS, LOGO_COMPRESSED);
  draw(icon, ICON_WORDS, ICON_COMPRESSED);
  draw_masked(sprite, SPRITE_WORDS, sprite_mask, sizeof sprite_mask);
  cli();
  sleep_mode(); /* with interrupts off, the end */
  return 0;
}
