// A firmware that reads one picture's planes (as written, and written with --invert) from
// flash with quillark_planes.h, then draws them and the same picture's index table with
// quillark_adafruit_epaper.h into a canvas of eight rows at a time, on a stand-in Adafruit_GFX
// that draws as the library documents. Each pass sends its pixels, one word each, to the
// register the simulator harness reads pixels from: the planes' inks (0 paper, 1 black, 2
// colour), the canvas of the inks drawn in colours 1 and 2 on 0, and the canvas of the palette's
// words, each of which the host must yield from the same tables.
//   QUILLARK_PLANES_TABLE    the planes' file (arrays planes_black, planes_colour)
//   QUILLARK_INVERTED_TABLE  the same with --invert (inverted_black, inverted_colour)
//   QUILLARK_INDEXED_TABLE   an index4 table's file (indexed_palette, indexed)
//   QUILLARK_SIDE            the picture's width and height
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/pgmspace.h>
#include <avr/sleep.h>
#include <stdint.h>

#include QUILLARK_PLANES_TABLE
#include QUILLARK_INVERTED_TABLE
#include QUILLARK_INDEXED_TABLE
#include "firmware/quillark_adafruit_epaper.h"

namespace {

// The harness's numbers for the passes.
constexpr uint8_t kPlanesPass = 6, kDrawnPlanesPass = 7, kDrawnIndicesPass = 8;
constexpr int16_t kSide = QUILLARK_SIDE, kBandRows = 8;

void PushWord(uint16_t word) {
  GPIOR1 = (uint8_t)(word >> 8);
  GPIOR1 = (uint8_t)word;
}

// Eight rows of the picture in RAM, as GFXcanvas16 keeps them: pixels off it are dropped.
class Band : public Adafruit_GFX {
 public:
  Band() : Adafruit_GFX(kSide, kBandRows) {}
  void drawPixel(int16_t x, int16_t y, uint16_t color) override {
    if (x >= 0 && y >= 0 && x < _width && y < _height) pixels[y * _width + x] = color;
  }
  void Clear() {
    for (uint16_t& pixel : pixels)
      pixel = 0;
  }
  void Push() const {
    for (const uint16_t pixel : pixels)
      PushWord(pixel);
  }

 private:
  uint16_t pixels[kSide * kBandRows];
};

void PushInks(const uint8_t* black, const uint8_t* colour, uint32_t bytes, int inverted) {
  GPIOR0 = kPlanesPass;
  for (uint16_t y = 0; y < kSide; ++y)
    for (uint16_t x = 0; x < kSide; ++x)
      PushWord((uint16_t)quillark_plane_pixel(black, colour, bytes, kSide, kSide, inverted, x, y));
  GPIOR0 = 0;
}

}  // namespace

extern "C" void __cxa_pure_virtual() {
  for (;;) {
  }
}

Adafruit_GFX::Adafruit_GFX(int16_t w, int16_t h) : _width(w), _height(h) {}
void Adafruit_GFX::startWrite(void) {}
void Adafruit_GFX::endWrite(void) {}
void Adafruit_GFX::writePixel(int16_t x, int16_t y, uint16_t color) {
  drawPixel(x, y, color);
}
void Adafruit_GFX::writeFastHLine(int16_t x, int16_t y, int16_t w, uint16_t color) {
  for (int16_t i = 0; i < w; ++i)
    writePixel((int16_t)(x + i), y, color);
}

// As the library documents it: a bitmap in program memory, 1 bits in the colour, rows padded to
// whole bytes, the most significant bit first.
void Adafruit_GFX::drawBitmap(int16_t x, int16_t y, const uint8_t bitmap[], int16_t w, int16_t h,
                              uint16_t color) {
  const int16_t byteWidth = (int16_t)((w + 7) / 8);
  startWrite();
  for (int16_t row = 0; row < h; ++row)
    for (int16_t column = 0; column < w; ++column)
      if (pgm_read_byte(&bitmap[row * byteWidth + column / 8]) & (0x80 >> (column & 7)))
        writePixel((int16_t)(x + column), (int16_t)(y + row), color);
  endWrite();
}

Band band;

int main(void) {
  PushInks(planes_black, planes_colour, QUILLARK_LENGTH(planes_black), 0);
  PushInks(inverted_black, inverted_colour, QUILLARK_LENGTH(inverted_black), 1);
  GPIOR0 = kDrawnPlanesPass;
  for (int16_t top = 0; top < kSide; top = (int16_t)(top + kBandRows)) {
    band.Clear();
    quillark_draw_planes(band, 0, (int16_t)-top, planes_black, planes_colour,
                         QUILLARK_LENGTH(planes_black), kSide, kSide, 1, 2);
    band.Push();
  }
  GPIOR0 = 0;
  GPIOR0 = kDrawnIndicesPass;
  for (int16_t top = 0; top < kSide; top = (int16_t)(top + kBandRows)) {
    band.Clear();
    quillark_draw_indexed(band, 0, (int16_t)-top, indexed, QUILLARK_LENGTH(indexed),
                          QUILLARK_FORMAT_INDEX4, kSide, kSide, indexed_palette,
                          QUILLARK_LENGTH(indexed_palette));
    band.Push();
  }
  GPIOR0 = 0;
  cli();
  sleep_mode();  // with interrupts off the simulator takes this as the end
  return 0;
}
