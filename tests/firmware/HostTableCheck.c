/* Reads a picture's plain and compressed tables, compiled as a host program includes them,
   with every reader of quillark_table.h, and checks each pixel against the plain table's own
   words. Prints one line per reader (reader, pixel count, checksum), the lines the simulated
   firmware must print for the same tables; for extended tables quillark_next_pixel reads both
   tables too. QUILLARK_PLAIN_TABLE and QUILLARK_COMPRESSED_TABLE
   name the tables' files; their arrays are `plain` and `compressed`. */
#include <stdint.h>
#include <stdio.h>

#define PROGMEM
#include QUILLARK_PLAIN_TABLE
#include QUILLARK_COMPRESSED_TABLE
#include "PixelChecksum.h"
#include "firmware/quillark_table.h"

static int failed;
/* The index of the plain table's first pixel word. */
static unsigned long first_pixel;

/* Compares what a reader yields, pixel by pixel, with the plain table's body; reports the
   first difference. */
typedef struct expected_pixels {
  const char* reader;
  unsigned long taken;
  int differs;
  pixel_checksum sum;
} expected_pixels;

static void Differ(expected_pixels* expected, const char* what) {
  if (!expected->differs)
    fprintf(stderr, "%s: %s at pixel %lu\n", expected->reader, what, expected->taken);
  expected->differs = 1;
  failed = 1;
}

static void Take(expected_pixels* expected, uint16_t pixel) {
  const unsigned long word = expected->taken + first_pixel;
  if (word >= QUILLARK_LENGTH(plain)) {
    Differ(expected, "more pixels than the plain table holds");
  } else if (pixel != plain[word]) {
    Differ(expected, "a pixel differs from the plain table's");
  }
  ++expected->taken;
  checksum_add(&expected->sum, pixel);
}

static void Finish(expected_pixels* expected, const quillark_reader* reader) {
  if (expected->taken + first_pixel < QUILLARK_LENGTH(plain)) Differ(expected, "no more pixels");
  if (quillark_pixels_left(reader) != 0) Differ(expected, "pixels left after the last");
  checksum_print(expected->reader, &expected->sum);
  putchar('\n');
}

int main(void) {
  expected_pixels asPlain = {"plain", 0, 0, {0, 0, 0}};
  expected_pixels asCompressed = {"compressed", 0, 0, {0, 0, 0}};
  expected_pixels asRuns = {"runs", 0, 0, {0, 0, 0}};
  expected_pixels plainAsPixels = {"pixels", 0, 0, {0, 0, 0}};
  expected_pixels compressedAsPixels = {"pixels", 0, 0, {0, 0, 0}};
  quillark_reader reader, other;
  uint16_t colour, count;

  quillark_begin(&reader, plain, QUILLARK_LENGTH(plain));
  quillark_begin(&other, compressed, QUILLARK_LENGTH(compressed));
  first_pixel = (unsigned long)(reader.next - plain);
  if (reader.width != other.width || reader.height != other.height ||
      reader.next - plain != other.next - compressed || reader.width == 0 ||
      (unsigned long)reader.width * reader.height + first_pixel != QUILLARK_LENGTH(plain)) {
    fprintf(stderr, "the tables' sizes differ or do not fit the plain table\n");
    failed = 1;
  }
  if (reader.format != 0 || other.format != 0) {
    if (reader.format != QUILLARK_FORMAT_RGB565 ||
        other.format != (QUILLARK_FORMAT_RGB565 | QUILLARK_FORMAT_COMPRESSED)) {
      fprintf(stderr, "the tables' formats are not those of natural plain and compressed ones\n");
      failed = 1;
    }
    while (quillark_next_pixel(&reader, &colour))
      Take(&plainAsPixels, colour);
    Finish(&plainAsPixels, &reader);
    while (quillark_next_pixel(&other, &colour))
      Take(&compressedAsPixels, colour);
    Finish(&compressedAsPixels, &other);
    quillark_begin(&reader, plain, QUILLARK_LENGTH(plain));
  } else if (quillark_next_pixel(&reader, &colour) || quillark_next_pixel(&other, &colour)) {
    fprintf(stderr, "quillark_next_pixel read a classic table\n");
    failed = 1;
  }

  while (quillark_next_plain(&reader, &colour))
    Take(&asPlain, colour);
  Finish(&asPlain, &reader);

  quillark_begin(&reader, compressed, QUILLARK_LENGTH(compressed));
  while (quillark_next_compressed(&reader, &colour))
    Take(&asCompressed, colour);
  Finish(&asCompressed, &reader);

  quillark_begin(&reader, compressed, QUILLARK_LENGTH(compressed));
  while ((count = quillark_next_run(&reader, &colour)) != 0) {
    while (count-- != 0)
      Take(&asRuns, colour);
  }
  Finish(&asRuns, &reader);
  return failed;
}
