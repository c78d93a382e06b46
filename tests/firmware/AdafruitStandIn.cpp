// The stand-in Adafruit GFX classes, as the library behaves: a display's calls recorded on a
// panel, a canvas's pixels in its buffer.
#include "tests/firmware/AdafruitStandIn.h"

namespace {

quillark_test::RecordingPanel& PanelOf(Adafruit_SPITFT* tft) {
  return static_cast<quillark_test::RecordingSpitft*>(tft)->panel;
}

}  // namespace

Adafruit_GFX::Adafruit_GFX(int16_t w, int16_t h) : _width(w), _height(h) {}

void Adafruit_GFX::startWrite(void) {}
void Adafruit_GFX::endWrite(void) {}

void Adafruit_GFX::writePixel(int16_t x, int16_t y, uint16_t color) {
  drawPixel(x, y, color);
}

void Adafruit_GFX::writeFastHLine(int16_t x, int16_t y, int16_t w, uint16_t color) {
  for (int16_t i = 0; i < w; ++i)
    writePixel(static_cast<int16_t>(x + i), y, color);
}

// As the library does: pixel by pixel through writePixel, which drops those off the screen,
// opaque where the mask's bit is set, most significant bit first, rows padded to whole bytes.
void Adafruit_GFX::drawRGBBitmap(int16_t x, int16_t y, const uint16_t bitmap[],
                                 const uint8_t mask[], int16_t w, int16_t h) {
  const int16_t bytesPerRow = static_cast<int16_t>((w + 7) / 8);
  startWrite();
  for (int16_t row = 0; row < h; ++row) {
    for (int16_t column = 0; column < w; ++column) {
      if (mask[row * bytesPerRow + column / 8] & (0x80 >> (column & 7)))
        writePixel(static_cast<int16_t>(x + column), static_cast<int16_t>(y + row),
                   bitmap[row * w + column]);
    }
  }
  endWrite();
}

void Adafruit_GFX::drawRGBBitmap(int16_t x, int16_t y, const uint16_t bitmap[], int16_t w,
                                 int16_t h) {
  startWrite();
  for (int16_t row = 0; row < h; ++row) {
    for (int16_t column = 0; column < w; ++column)
      writePixel(static_cast<int16_t>(x + column), static_cast<int16_t>(y + row),
                 bitmap[row * w + column]);
  }
  endWrite();
}

// These read RAM, which at a table's flash address holds other colours: one such colour at 0, 0
// makes the drawing differ from the table's, on a display and on a canvas alike.
constexpr uint16_t kRamColour = 0xDEAD;

void Adafruit_GFX::drawRGBBitmap(int16_t x, int16_t y, uint16_t* bitmap, int16_t w, int16_t h) {
  drawPixel(0, 0, kRamColour);
  drawRGBBitmap(x, y, const_cast<const uint16_t*>(bitmap), w, h);
}

void Adafruit_GFX::drawRGBBitmap(int16_t x, int16_t y, uint16_t* bitmap, uint8_t* mask, int16_t w,
                                 int16_t h) {
  drawPixel(0, 0, kRamColour);
  drawRGBBitmap(x, y, const_cast<const uint16_t*>(bitmap), const_cast<const uint8_t*>(mask), w, h);
}

GFXcanvas16::GFXcanvas16(uint16_t w, uint16_t h, bool allocate_buffer)
    : Adafruit_GFX(static_cast<int16_t>(w), static_cast<int16_t>(h)),
      buffer(allocate_buffer ? new uint16_t[static_cast<size_t>(w) * h]() : nullptr) {}

GFXcanvas16::~GFXcanvas16(void) {
  delete[] buffer;
}

void GFXcanvas16::drawPixel(int16_t x, int16_t y, uint16_t color) {
  if (buffer && x >= 0 && y >= 0 && x < _width && y < _height) buffer[y * _width + x] = color;
}

Adafruit_SPITFT::Adafruit_SPITFT(uint16_t w, uint16_t h, int8_t, int8_t, int8_t)
    : Adafruit_GFX(static_cast<int16_t>(w), static_cast<int16_t>(h)) {}

void Adafruit_SPITFT::startWrite(void) {
  PanelOf(this).StartWrite();
}

void Adafruit_SPITFT::endWrite(void) {
  PanelOf(this).EndWrite();
}

void Adafruit_SPITFT::drawPixel(int16_t x, int16_t y, uint16_t color) {
  PanelOf(this).Call("drawPixel");
  PanelOf(this).Plot(x, y, color);
}

void Adafruit_SPITFT::writePixel(int16_t x, int16_t y, uint16_t color) {
  PanelOf(this).Call("writePixel");
  PanelOf(this).Plot(x, y, color);
}

void Adafruit_SPITFT::writePixels(uint16_t* colors, uint32_t len, bool, bool bigEndian) {
  PanelOf(this).Call("writePixels");
  if (bigEndian) PanelOf(this).Fault("writePixels told the colours are big-endian");
  PanelOf(this).Write(colors, len);
}

void Adafruit_SPITFT::writeColor(uint16_t color, uint32_t len) {
  PanelOf(this).Fill(color, len);
}

void Adafruit_SPITFT::writeFastHLine(int16_t x, int16_t y, int16_t w, uint16_t color) {
  PanelOf(this).Call("writeFastHLine");
  for (int16_t i = 0; i < w; ++i)
    PanelOf(this).Plot(x + i, y, color);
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
