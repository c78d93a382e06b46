// The stand-in Adafruit GFX classes, as the library behaves, recorded on a panel.
#include "tests/firmware/AdafruitStandIn.h"

namespace {

quillark_test::RecordingPanel& PanelOf(Adafruit_GFX* gfx) {
  return static_cast<quillark_test::RecordingSpitft*>(gfx)->panel;
}

}  // namespace

Adafruit_GFX::Adafruit_GFX(int16_t w, int16_t h) : _width(w), _height(h) {}

void Adafruit_GFX::startWrite(void) {}
void Adafruit_GFX::endWrite(void) {}

// As the library does: pixel by pixel, those off the screen dropped, opaque where the mask's bit
// is set, most significant bit first, rows padded to whole bytes.
void Adafruit_GFX::drawRGBBitmap(int16_t x, int16_t y, const uint16_t bitmap[],
                                 const uint8_t mask[], int16_t w, int16_t h) {
  const int16_t bytesPerRow = static_cast<int16_t>((w + 7) / 8);
  for (int16_t row = 0; row < h; ++row) {
    for (int16_t column = 0; column < w; ++column) {
      if (mask[row * bytesPerRow + column / 8] & (0x80 >> (column & 7)))
        PanelOf(this).Plot(x + column, y + row, bitmap[row * w + column]);
    }
  }
}

void Adafruit_GFX::drawRGBBitmap(int16_t x, int16_t y, const uint16_t bitmap[], int16_t w,
                                 int16_t h) {
  for (int16_t row = 0; row < h; ++row) {
    for (int16_t column = 0; column < w; ++column)
      PanelOf(this).Plot(x + column, y + row, bitmap[row * w + column]);
  }
}

void Adafruit_GFX::drawRGBBitmap(int16_t x, int16_t y, uint16_t* bitmap, int16_t w, int16_t h) {
  PanelOf(this).Fault("drawRGBBitmap(uint16_t*) reads RAM: a table in flash needs const");
  drawRGBBitmap(x, y, const_cast<const uint16_t*>(bitmap), w, h);
}

void Adafruit_GFX::drawRGBBitmap(int16_t x, int16_t y, uint16_t* bitmap, uint8_t* mask, int16_t w,
                                 int16_t h) {
  PanelOf(this).Fault("drawRGBBitmap(uint16_t*, uint8_t*) reads RAM: a table in flash needs const");
  drawRGBBitmap(x, y, const_cast<const uint16_t*>(bitmap), const_cast<const uint8_t*>(mask), w, h);
}

Adafruit_SPITFT::Adafruit_SPITFT(uint16_t w, uint16_t h, int8_t, int8_t, int8_t)
    : Adafruit_GFX(static_cast<int16_t>(w), static_cast<int16_t>(h)) {}

void Adafruit_SPITFT::startWrite(void) {
  PanelOf(this).StartWrite();
}

void Adafruit_SPITFT::endWrite(void) {
  PanelOf(this).EndWrite();
}

void Adafruit_SPITFT::writeColor(uint16_t color, uint32_t len) {
  PanelOf(this).Fill(color, len);
}

void Adafruit_SPITFT::drawRGBBitmap(int16_t x, int16_t y, uint16_t* pcolors, int16_t w, int16_t h) {
  PanelOf(this).Fault("Adafruit_SPITFT::drawRGBBitmap(uint16_t*) reads RAM");
  Adafruit_GFX::drawRGBBitmap(x, y, const_cast<const uint16_t*>(pcolors), w, h);
}

namespace quillark_test {

RecordingSpitft::RecordingSpitft(RecordingPanel& panel)
    : Adafruit_SPITFT(static_cast<uint16_t>(panel.width()), static_cast<uint16_t>(panel.height()),
                      10, 9),
      panel(panel) {}

void RecordingSpitft::setAddrWindow(uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
  panel.SetWindow(x, y, w, h);
}

}  // namespace quillark_test
