// Stand-in for Adafruit GFX's Adafruit_GFX.h: the members that quillark_adafruit_gfx.h
// reaches, declared as the library declares them, and GFXcanvas16. Each test program defines
// the functions: AdafruitStandIn.cpp behaves as the library does and records on a panel,
// AdafruitFirmware.cpp sends the calls to the simulator's registers.
#ifndef _ADAFRUIT_GFX_H
#define _ADAFRUIT_GFX_H

#include <stdint.h>

class Adafruit_GFX {
 public:
  Adafruit_GFX(int16_t w, int16_t h);

  virtual void drawPixel(int16_t x, int16_t y, uint16_t color) = 0;

  virtual void startWrite(void);
  virtual void writePixel(int16_t x, int16_t y, uint16_t color);
  virtual void writeFastHLine(int16_t x, int16_t y, int16_t w, uint16_t color);
  virtual void endWrite(void);

  // Those taking const pointers read PROGMEM, the others RAM.
  void drawRGBBitmap(int16_t x, int16_t y, const uint16_t bitmap[], int16_t w, int16_t h),
      drawRGBBitmap(int16_t x, int16_t y, uint16_t*bitmap, int16_t w, int16_t h),
      drawRGBBitmap(int16_t x, int16_t y, const uint16_t bitmap[], const uint8_t mask[], int16_t w,
                    int16_t h),
      drawRGBBitmap(int16_t x, int16_t y, uint16_t*bitmap, uint8_t*mask, int16_t w, int16_t h);
  void drawBitmap(int16_t x, int16_t y, const uint8_t bitmap[], int16_t w, int16_t h,
                  uint16_t color),
      drawBitmap(int16_t x, int16_t y, uint8_t*bitmap, int16_t w, int16_t h, uint16_t color),
      drawXBitmap(int16_t x, int16_t y, const uint8_t bitmap[], int16_t w, int16_t h,
                  uint16_t color),
      drawGrayscaleBitmap(int16_t x, int16_t y, const uint8_t bitmap[], int16_t w, int16_t h),
      drawGrayscaleBitmap(int16_t x, int16_t y, uint8_t*bitmap, int16_t w, int16_t h),
      drawGrayscaleBitmap(int16_t x, int16_t y, const uint8_t bitmap[], const uint8_t mask[],
                          int16_t w, int16_t h),
      drawGrayscaleBitmap(int16_t x, int16_t y, uint8_t*bitmap, uint8_t*mask, int16_t w,
                          int16_t h);

  int16_t width(void) const { return _width; }
  int16_t height(void) const { return _height; }

 protected:
  int16_t _width, _height;
};

// A 16-bit canvas in RAM, row by row.
class GFXcanvas16 : public Adafruit_GFX {
 public:
  GFXcanvas16(uint16_t w, uint16_t h, bool allocate_buffer = true);
  ~GFXcanvas16(void);
  void drawPixel(int16_t x, int16_t y, uint16_t color);
  uint16_t* getBuffer(void) const { return buffer; }

 protected:
  uint16_t* buffer;
};

#endif
