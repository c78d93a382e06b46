// A firmware that draws one picture's compressed table, then its plain one, with
// quillark_adafruit_gfx.h on the stand-in Adafruit_SPITFT, at the top-left corner of a screen
// larger than the picture. The stand-in's writeColor sends each run to the register the
// simulator harness reads runs from, and its writePixels each pixel as a run of one, so each
// drawing is a pass of runs whose pixels must be the host's.
//   QUILLARK_PLAIN_TABLE, QUILLARK_COMPRESSED_TABLE  the tables' files (arrays `plain` and
//                                                    `compressed`)
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/pgmspace.h>
#include <avr/sleep.h>
#include <stdint.h>

#include QUILLARK_PLAIN_TABLE
#include QUILLARK_COMPRESSED_TABLE
#include "firmware/quillark_adafruit_gfx.h"

namespace {

constexpr uint8_t kRunsPass = 4;  // the harness's number for a pass of runs

class Screen : public Adafruit_SPITFT {
 public:
  Screen() : Adafruit_SPITFT(320, 240, 10, 9) {}
  void setAddrWindow(uint16_t, uint16_t, uint16_t, uint16_t) override {}
};

}  // namespace

extern "C" void __cxa_pure_virtual() {
  for (;;) {
  }
}

Adafruit_GFX::Adafruit_GFX(int16_t w, int16_t h) : _width(w), _height(h) {}
void Adafruit_GFX::startWrite(void) {}
void Adafruit_GFX::endWrite(void) {}
// Drawings on this screen make none of these calls.
void Adafruit_GFX::writePixel(int16_t, int16_t, uint16_t) {}
void Adafruit_GFX::writeFastHLine(int16_t, int16_t, int16_t, uint16_t) {}
void Adafruit_SPITFT::drawPixel(int16_t, int16_t, uint16_t) {}
void Adafruit_SPITFT::writePixel(int16_t, int16_t, uint16_t) {}
void Adafruit_SPITFT::writeFastHLine(int16_t, int16_t, int16_t, uint16_t) {}
Adafruit_SPITFT::Adafruit_SPITFT(uint16_t w, uint16_t h, int8_t, int8_t, int8_t)
    : Adafruit_GFX((int16_t)w, (int16_t)h) {}
void Adafruit_SPITFT::startWrite(void) {}
void Adafruit_SPITFT::endWrite(void) {}

void Adafruit_SPITFT::writeColor(uint16_t color, uint32_t len) {
  GPIOR2 = (uint8_t)(color >> 8);
  GPIOR2 = (uint8_t)color;
  GPIOR2 = (uint8_t)(len >> 8);
  GPIOR2 = (uint8_t)len;
}

// Each pixel as a run of one.
void Adafruit_SPITFT::writePixels(uint16_t* colors, uint32_t len, bool, bool) {
  while (len-- != 0)
    writeColor(*colors++, 1);
}

int main(void) {
  Screen screen;
  GPIOR0 = kRunsPass;
  quillark_draw_compressed(screen, 0, 0, compressed, QUILLARK_LENGTH(compressed));
  GPIOR0 = 0;
  GPIOR0 = kRunsPass;
  quillark_draw_plain(screen, 0, 0, plain, QUILLARK_LENGTH(plain));
  GPIOR0 = 0;
  cli();
  sleep_mode();  // with interrupts off the simulator takes this as the end
  return 0;
}
