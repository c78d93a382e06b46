// Draws two pictures on the Serial Monitor (9600 baud), one character a pixel, from tables
// beside this sketch made in the two ways a sketch can take them. The IDE compiles every .c
// file in the sketch's folder on its own, so a table there must come with its header:
//
//     quillark-convert --header -o logo.c logo.jpg     (logo.c, and logo.h to include)
//
// A table without a header needs <stdint.h> and PROGMEM from the file that includes it, so it
// is written as a .h, which the IDE leaves to the files that include it:
//
//     quillark-convert -u -o icon.h icon.bmp
//
// On a display, send each colour to the panel where this sketch prints a character.
#include <quillark_table.h>

#include "icon.h"  // after quillark_table.h, which brings <stdint.h> and PROGMEM
#include "logo.h"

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

// Prints a picture a row a line; `compressed` picks the reader the table needs.
static void Print(const uint16_t* table, unsigned int length, bool compressed) {
  quillark_reader reader;
  uint16_t colour = 0;
  uint16_t column = 0;
  quillark_begin(&reader, table, length);
  while (compressed ? quillark_next_compressed(&reader, &colour)
                    : quillark_next_plain(&reader, &colour)) {
    Serial.print(Shade(colour));
    if (++column == reader.width) {
      Serial.println();
      column = 0;
    }
  }
}

void setup() {
  Serial.begin(9600);
  Print(logo, LOGO_WORDS, LOGO_COMPRESSED);  // the header says which reader the table needs
  Serial.println();
  Print(icon, QUILLARK_LENGTH(icon), false);  // a plain table (-u), defined in this file
}

void loop() {}
