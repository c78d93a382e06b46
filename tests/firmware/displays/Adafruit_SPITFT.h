// Stand-in for Adafruit GFX's Adafruit_SPITFT.h (see Adafruit_GFX.h beside it).
#ifndef _ADAFRUIT_SPITFT_H_
#define _ADAFRUIT_SPITFT_H_

#include "Adafruit_GFX.h"

// Declares the SPI display layer over Adafruit_GFX; setAddrWindow stays pure virtual, so only a
// derived display that defines it can be created.
class Adafruit_SPITFT : public Adafruit_GFX {
 public:
  Adafruit_SPITFT(uint16_t w, uint16_t h, int8_t cs, int8_t dc, int8_t rst = -1);

  virtual void setAddrWindow(uint16_t x, uint16_t y, uint16_t w, uint16_t h) = 0;
  void startWrite(void);
  void endWrite(void);
  void drawPixel(int16_t x, int16_t y, uint16_t color);
  void writePixel(int16_t x, int16_t y, uint16_t color);
  void writePixels(uint16_t* colors, uint32_t len, bool block = true, bool bigEndian = false);
  void writeColor(uint16_t color, uint32_t len);
  void writeFastHLine(int16_t x, int16_t y, int16_t w, uint16_t color);

  using Adafruit_GFX::drawRGBBitmap;
  // Not virtual: a call through an Adafruit_GFX reference gets the base's version. The using
  // declaration keeps the base's other overloads visible beside it.
  void drawRGBBitmap(int16_t x, int16_t y, uint16_t* pcolors, int16_t w, int16_t h);
};

#endif
