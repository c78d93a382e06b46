/* Reads a picture's plain and compressed tables, compiled as a host program includes them,
   with every reader of quillark_table.h, and checks each pixel against the plain table's own
   words. Prints one line per reader (reader, pixel count, checksum), the lines the simulated
   firmware must print for the same tables. QUILLARK_PLAIN_TABLE and QUILLARK_COMPRESSED_TABLE
   name the tables' files; their arrays are `plain` and `compressed`. */
#include <stdint.h>
#include <stdio.h>

#define PROGMEM
#include QUILLARK_PLAIN_TABLE
#include QUILLARK_COMPRESSED_TABLE
#include "PixelChecksum.h"
#include "firmware/quillark_table.h"

static int failed;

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
  const unsigned long word = expected->taken + 1;
  if (word >= QUILLARK_LENGTH(plain)) {
    Differ(expected, "more pixels than the plain table holds");
  } else if (pixel != plain[word]) {
    Differ(expected, "a pixel differs from the plain table's");
  }
  ++expected->taken;
  checksum_add(&expected->sum, pixel);
}

static void Finish(expected_pixels* expected, const quillark_reader* reader) {
  if (expected->taken + 1 < QUILLARK_LENGTH(plain)) Differ(expected, "no more pixels");
  if (quillark_pixels_left(reader) != 0) Differ(expected, "pixels left after the last");
  checksum_print(expected->reader, &expected->sum);
  putchar('\n');
}

int main(void) {
  expected_pixels asPlain = {"plain", 0, 0, {0, 0, 0}};
  expected_pixels asCompressed = {"compressed", 0, 0, {0, 0, 0}};
  expected_pixels asRuns = {"runs", 0, 0, {0, 0, 0}};
  quillark_reader reader;
  uint16_t colour, count;

  quillark_begin(&reader, plain, QUILLARK_LENGTH(plain));
  if (plain[0] != compressed[0] ||
      (unsigned long)reader.width * reader.height + 1 != QUILLARK_LENGTH(plain)) {
    fprintf(stderr, "the tables' size words differ or do not fit the plain table\n");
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
