// The stand-in Adafruit GFX's 1-bit and greyscale bitmaps, as the library documents them,
// recorded on the panel of a RecordingSpitft.
#include "tests/firmware/AdafruitStandIn.h"

namespace {

quillark_test::RecordingPanel& PanelOf(Adafruit_GFX* gfx) {
  return static_cast<quillark_test::RecordingSpitft*>(gfx)->panel;
}

// Bit `column` of a row of `bitmap`, rows padded to whole bytes, the leftmost pixel in the top
// bit or, reversed, in the bottom bit.
bool BitSet(const uint8_t* bitmap, int16_t w, int16_t row, int16_t column, bool reversed) {
  const uint8_t byte = bitmap[row * ((w + 7) / 8) + column / 8];
  return (byte >> (reversed ? column & 7 : 7 - (column & 7))) & 1;
}

}  // namespace

// Set bits in the colour given; clear bits left as they are.
void Adafruit_GFX::drawBitmap(int16_t x, int16_t y, const uint8_t bitmap[], int16_t w, int16_t h,
                              uint16_t color) {
  for (int16_t row = 0; row < h; ++row) {
    for (int16_t column = 0; column < w; ++column)
      if (BitSet(bitmap, w, row, column, false)) PanelOf(this).Plot(x + column, y + row, color);
  }
}

void Adafruit_GFX::drawBitmap(int16_t x, int16_t y, uint8_t* bitmap, int16_t w, int16_t h,
                              uint16_t color) {
  PanelOf(this).Fault("drawBitmap(uint8_t*) reads RAM: a table in flash needs const");
  drawBitmap(x, y, const_cast<const uint8_t*>(bitmap), w, h, color);
}

// As drawBitmap, the bits of each byte in the other order.
void Adafruit_GFX::drawXBitmap(int16_t x, int16_t y, const uint8_t bitmap[], int16_t w, int16_t h,
                               uint16_t color) {
  for (int16_t row = 0; row < h; ++row) {
    for (int16_t column = 0; column < w; ++column)
      if (BitSet(bitmap, w, row, column, true)) PanelOf(this).Plot(x + column, y + row, color);
  }
}

// Each byte is the pixel's colour.
void Adafruit_GFX::drawGrayscaleBitmap(int16_t x, int16_t y, const uint8_t bitmap[], int16_t w,
                                       int16_t h) {
  for (int16_t row = 0; row < h; ++row) {
    for (int16_t column = 0; column < w; ++column)
      PanelOf(this).Plot(x + column, y + row, bitmap[row * w + column]);
  }
}

void Adafruit_GFX::drawGrayscaleBitmap(int16_t x, int16_t y, uint8_t* bitmap, int16_t w,
                                       int16_t h) {
  PanelOf(this).Fault("drawGrayscaleBitmap(uint8_t*) reads RAM: a table in flash needs const");
  drawGrayscaleBitmap(x, y, const_cast<const uint8_t*>(bitmap), w, h);
}

// Only where the mask's bit is set, the most significant bit first.
void Adafruit_GFX::drawGrayscaleBitmap(int16_t x, int16_t y, const uint8_t bitmap[],
                                       const uint8_t mask[], int16_t w, int16_t h) {
  for (int16_t row = 0; row < h; ++row) {
    for (int16_t column = 0; column < w; ++column) {
      if (BitSet(mask, w, row, column, false))
        PanelOf(this).Plot(x + column, y + row, bitmap[row * w + column]);
    }
  }
}

void Adafruit_GFX::drawGrayscaleBitmap(int16_t x, int16_t y, uint8_t* bitmap, uint8_t* mask,
                                       int16_t w, int16_t h) {
  PanelOf(this).Fault(
      "drawGrayscaleBitmap(uint8_t*, uint8_t*) reads RAM: a table in flash needs const");
  drawGrayscaleBitmap(x, y, const_cast<const uint8_t*>(bitmap), const_cast<const uint8_t*>(mask), w,
                      h);
}
