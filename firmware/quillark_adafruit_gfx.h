/* quillark_adafruit_gfx.h - draws Quillark's tables with Adafruit GFX, on any display whose
 * driver derives from Adafruit_SPITFT (ILI9341, ST7735, ST7789, HX8357 and others).
 *
 *     #include <Adafruit_ILI9341.h>
 *     #include "logo.c"                   // const uint16_t logo[] PROGMEM = ..., compressed
 *     #include "quillark_adafruit_gfx.h"
 *
 *     Adafruit_ILI9341 tft(TFT_CS, TFT_DC);
 *
 *     void setup() {
 *         tft.begin();
 *         quillark_draw_compressed(tft, 300, -20, logo, QUILLARK_LENGTH(logo));
 *     }
 *
 * quillark_draw_plain draws a plain table (-u) the same way. Both cut the picture to the
 * screen, set one address window and write runs of one colour with writeColor; x and y may
 * lie anywhere, off the screen too.
 *
 * A plain table with its mask (--mask) draws only its opaque pixels:
 *
 *     quillark_draw_masked(tft, x, y, logo, QUILLARK_LENGTH(logo),
 *                          logo_mask, QUILLARK_LENGTH(logo_mask));
 *
 * which is tft.drawRGBBitmap(x, y, logo + 1, logo_mask, width, height) with the size read
 * from the table. Adafruit_GFX's drawRGBBitmap overloads that take const pointers,
 * (const uint16_t bitmap[], ...) and (const uint16_t bitmap[], const uint8_t mask[], ...),
 * read flash with pgm_read_word and pgm_read_byte; those taking uint16_t* and uint8_t*, and
 * Adafruit_SPITFT's own drawRGBBitmap(uint16_t*), read RAM. A table is const, so table + 1
 * picks a flash reader; casting the const away would read RAM at flash addresses on AVR.
 * drawRGBBitmap writes pixel by pixel, each with its own window: the run drawers above are
 * much faster where no mask is needed.
 *
 * Colours go out as writeColor sends them, high byte first on SPI and whole on a 16-bit
 * parallel bus: tables for Adafruit GFX are written without --swap-bytes.
 */
#ifndef QUILLARK_ADAFRUIT_GFX_H
#define QUILLARK_ADAFRUIT_GFX_H

#include <Adafruit_SPITFT.h>
#include <stdint.h>

#include "quillark_display.h"
#include "quillark_table.h"

namespace quillark {

class adafruit_window {
 public:
  explicit adafruit_window(Adafruit_SPITFT& tft) : tft_(tft) {}

  int32_t width() const { return tft_.width(); }
  int32_t height() const { return tft_.height(); }
  void begin(int16_t x, int16_t y, uint16_t width, uint16_t height) {
    tft_.startWrite();
    tft_.setAddrWindow((uint16_t)x, (uint16_t)y, width, height); /* never negative here */
  }
  void fill(uint16_t colour, uint16_t count) { tft_.writeColor(colour, count); }
  void end() { tft_.endWrite(); }

 private:
  Adafruit_SPITFT& tft_;
};

}  // namespace quillark

inline void quillark_draw_plain(Adafruit_SPITFT& tft, int16_t x, int16_t y, const uint16_t* table,
                                unsigned int length) {
  quillark::adafruit_window window(tft);
  quillark::draw(window, x, y, table, length, false);
}

inline void quillark_draw_compressed(Adafruit_SPITFT& tft, int16_t x, int16_t y,
                                     const uint16_t* table, unsigned int length) {
  quillark::adafruit_window window(tft);
  quillark::draw(window, x, y, table, length, true);
}

/* Rows that the table or the mask lacks are left out. */
inline void quillark_draw_masked(Adafruit_SPITFT& tft, int16_t x, int16_t y, const uint16_t* table,
                                 unsigned int length, const uint8_t* mask,
                                 unsigned int mask_length) {
  const quillark::bitmap_size size = quillark::whole_rows(table, length);
  if (size.height == 0) return;
  const unsigned int mask_rows = mask_length / (((unsigned int)size.width + 7u) / 8u);
  const int16_t rows = mask_rows < (unsigned int)size.height ? (int16_t)mask_rows : size.height;
  if (rows != 0) tft.drawRGBBitmap(x, y, table + 1, mask, size.width, rows);
}

#endif /* QUILLARK_ADAFRUIT_GFX_H */
