// The level adapters compiled by avr-g++ against the stand-ins, whose int is 16 bits wide:
// each call with a table in flash.
#include <avr/pgmspace.h>
#include <stdint.h>

#include "firmware/quillark_adafruit_levels.h"
#include "firmware/quillark_u8g2.h"

static const uint8_t picture[] PROGMEM = {0x80, 0x01};

int16_t quillark_level_adapters_compile(Adafruit_GFX& gfx, U8G2& u8g2) {
  return static_cast<int16_t>(
      quillark_draw_mono(gfx, -3, 2, picture, sizeof picture, QUILLARK_FORMAT_MONO, 9, 1, 1) +
      quillark_draw_grey8(gfx, 0, 0, picture, sizeof picture, QUILLARK_FORMAT_GREY8, 2, 1) +
      quillark_draw_grey8(gfx, 0, 0, picture, sizeof picture, QUILLARK_FORMAT_GREY8, 1, 2, picture,
                          sizeof picture) +
      quillark_draw_mono(u8g2, 0, 0, picture, sizeof picture, QUILLARK_FORMAT_XBM, 9, 1) +
      quillark_draw_mono(u8g2, 0, 0, picture, sizeof picture, QUILLARK_FORMAT_MONO, 9, 1));
}
