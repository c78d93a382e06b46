/* Reads the tables of examples/avr-cmake on the host, with the readers its firmware uses, and
   prints one line per table as the simulator harness prints a pass (reader, pixel count,
   checksum). Built against the tables and headers that the example's build converted. */
#include <quillark_table.h>
#include <stdio.h>

#include "PixelChecksum.h"
#include "icon.h"
#include "logo.h"
#include "sprite.h"

static int failed;

static void Read(const uint16_t* table, unsigned int words, int compressed, int width, int height) {
  quillark_reader reader;
  pixel_checksum sum = {0, 0, 0};
  uint16_t colour, count;

  quillark_begin(&reader, table, words);
  if (compressed) {
    while ((count = quillark_next_run(&reader, &colour)) != 0)
      while (count-- != 0)
        checksum_add(&sum, colour);
  } else {
    while (quillark_next_plain(&reader, &colour))
      checksum_add(&sum, colour);
  }
  if (sum.pixels != (uint32_t)width * height) {
    fprintf(stderr, "%lu pixels, not %d x %d\n", (unsigned long)sum.pixels, width, height);
    failed = 1;
  }
  checksum_print(compressed ? "runs" : "plain", &sum);
  putchar('\n');
}

/* The opaque pixels of a compressed table with its mask, as the firmware draws them. */
static void ReadMasked(const uint16_t* table, unsigned int words, const uint8_t* mask,
                       unsigned int maskBytes) {
  quillark_reader reader;
  pixel_checksum sum = {0, 0, 0};
  uint16_t colour;
  unsigned int pixel = 0, opaque = 0, transparent = 0;

  quillark_begin(&reader, table, words);
  for (; quillark_next_compressed(&reader, &colour); ++pixel) {
    if (quillark_opaque(mask, maskBytes, reader.width, pixel % reader.width,
                        pixel / reader.width)) {
      checksum_add(&sum, colour);
      ++opaque;
    } else {
      ++transparent;
    }
  }
  /* A picture with transparency: some of each. */
  if (pixel != (unsigned int)reader.width * reader.height || opaque == 0 || transparent == 0) {
    fprintf(stderr, "%u pixels, %u opaque, %u transparent\n", pixel, opaque, transparent);
    failed = 1;
  }
  checksum_print("plain", &sum);
  putchar('\n');
}

int main(void) {
  Read(logo, LOGO_WORDS, LOGO_COMPRESSED, LOGO_WIDTH, LOGO_HEIGHT);
  Read(icon, ICON_WORDS, ICON_COMPRESSED, ICON_WIDTH, ICON_HEIGHT);
  ReadMasked(sprite, SPRITE_WORDS, sprite_mask, sizeof sprite_mask);
  return failed;
}
