// Draws a picture on the Serial Monitor (9600 baud), one character a pixel, from the table in
// logo.c and logo.h beside this sketch, which come from logo.jpg:
//
//     quillark-convert --header -o logo.c logo.jpg
//
// The sketch builds the .c with the rest and includes the header to know the table. On a
// display, send each colour to the panel where this sketch prints a character.
#include <quillark_table.h>

#include "logo.h"

// The header says which reader the table needs.
#if LOGO_COMPRESSED
#define NEXT_PIXEL quillark_next_compressed
#else
#define NEXT_PIXEL quillark_next_plain
#endif

// A character as light as an RGB565 colour, from " " for black to "@" for white.
static char Shade(uint16_t colour) {
  static const char kShades[] = " .:-=+*#%@";
  const uint32_t red = (colour >> 11) * 255u / 31u;
  const uint32_t green = ((colour >> 5) & 0x3F) * 255u / 63u;
  const uint32_t blue = (colour & 0x1F) * 255u / 31u;
  // Weights of how bright each channel looks, 256 in all.
  const uint32_t light = red * 77u + green * 150u + blue * 29u;
  return kShades[(light * (sizeof kShades - 1)) >> 16];
}

void setup() {
  Serial.begin(9600);
  quillark_reader reader;
  uint16_t colour;
  uint16_t column = 0;
  quillark_begin(&reader, logo, LOGO_WORDS);
  while (NEXT_PIXEL(&reader, &colour)) {
    Serial.print(Shade(colour));
    if (++column == reader.width) {
      Serial.println();
      column = 0;
    }
  }
}

void loop() {}
