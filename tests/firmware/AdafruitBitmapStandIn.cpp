// The stand-in Adafruit GFX's 1-bit and greyscale bitmaps, as the library documents them:
// pixel by pixel through writePixel, inside one write.
#include "tests/firmware/AdafruitStandIn.h"

namespace {

// Bit `column` of a row of `bitmap`, rows padded to whole bytes, the leftmost pixel in the top
// bit or, reversed, in the bottom bit.
bool BitSet(const uint8_t* bitmap, int16_t w, int16_t row, int16_t column, bool reversed) {
  const uint8_t byte = bitmap[row * ((w + 7) / 8) + column / 8];
  return (byte >> (reversed ? column & 7 : 7 - (column & 7))) & 1;
}

// The overloads taking pointers to non-const read RAM, which at a table's flash address holds
// other colours: one such colour at 0, 0 makes the drawing differ from the table's.
constexpr uint16_t kRamColour = 0xDEAD;

}  // namespace

// Set bits in the colour given; clear bits left as they are.
void Adafruit_GFX::drawBitmap(int16_t x, int16_t y, const uint8_t bitmap[], int16_t w, int16_t h,
                              uint16_t color) {
  startWrite();
  for (int16_t row = 0; row < h; ++row) {
    for (int16_t column = 0; column < w; ++column) {
      if (BitSet(bitmap, w, row, column, false))
        writePixel(static_cast<int16_t>(x + column), static_cast<int16_t>(y + row), color);
    }
  }
  endWrite();
}

void Adafruit_GFX::drawBitmap(int16_t x, int16_t y, uint8_t* bitmap, int16_t w, int16_t h,
                              uint16_t color) {
  drawPixel(0, 0, kRamColour);
  drawBitmap(x, y, const_cast<const uint8_t*>(bitmap), w, h, color);
}

// As drawBitmap, the bits of each byte in the other order.
void Adafruit_GFX::drawXBitmap(int16_t x, int16_t y, const uint8_t bitmap[], int16_t w, int16_t h,
                               uint16_t color) {
  startWrite();
  for (int16_t row = 0; row < h; ++row) {
    for (int16_t column = 0; column < w; ++column) {
      if (BitSet(bitmap, w, row, column, true))
        writePixel(static_cast<int16_t>(x + column), static_cast<int16_t>(y + row), color);
    }
  }
  endWrite();
}

// Each byte is the pixel's colour.
void Adafruit_GFX::drawGrayscaleBitmap(int16_t x, int16_t y, const uint8_t bitmap[], int16_t w,
                                       int16_t h) {
  startWrite();
  for (int16_t row = 0; row < h; ++row) {
    for (int16_t column = 0; column < w; ++column)
      writePixel(static_cast<int16_t>(x + column), static_cast<int16_t>(y + row),
                 bitmap[row * w + column]);
  }
  endWrite();
}

void Adafruit_GFX::drawGrayscaleBitmap(int16_t x, int16_t y, uint8_t* bitmap, int16_t w,
                                       int16_t h) {
  drawPixel(0, 0, kRamColour);
  drawGrayscaleBitmap(x, y, const_cast<const uint8_t*>(bitmap), w, h);
}

// Only where the mask's bit is set, the most significant bit first.
void Adafruit_GFX::drawGrayscaleBitmap(int16_t x, int16_t y, const uint8_t bitmap[],
                                       const uint8_t mask[], int16_t w, int16_t h) {
  startWrite();
  for (int16_t row = 0; row < h; ++row) {
    for (int16_t column = 0; column < w; ++column) {
      if (BitSet(mask, w, row, column, false))
        writePixel(static_cast<int16_t>(x + column), static_cast<int16_t>(y + row),
                   bitmap[row * w + column]);
    }
  }
  endWrite();
}

void Adafruit_GFX::drawGrayscaleBitmap(int16_t x, int16_t y, uint8_t* bitmap, uint8_t* mask,
                                       int16_t w, int16_t h) {
  drawPixel(0, 0, kRamColour);
  drawGrayscaleBitmap(x, y, const_cast<const uint8_t*>(bitmap), const_cast<const uint8_t*>(mask), w,
                      h);
}
