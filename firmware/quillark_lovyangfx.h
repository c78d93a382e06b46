/* quillark_lovyangfx.h - draws Quillark's tables with LovyanGFX.
 *
 *     #include <LovyanGFX.hpp>
 *     #include "logo.c"                   // const uint16_t logo[] PROGMEM = ..., compressed
 *     #include "quillark_lovyangfx.h"
 *
 *     LGFX lcd;                           // your LGFX_Device
 *
 *     void setup() {
 *         lcd.init();
 *         quillark_draw_compressed(lcd, 300, -20, logo, QUILLARK_LENGTH(logo));
 *     }
 *
 * quillark_draw_plain draws a plain table (-u) the same way. Both cut the picture to the
 * screen (not to a clip rectangle set with setClipRect), set one address window and write runs
 * of one colour with writeColor. The colour goes to writeColor as a uint16_t, which LovyanGFX
 * takes for RGB565 (a uint32_t would be RGB888): tables for these calls are written without
 * --swap-bytes, whatever the bus.
 *
 * A plain table also goes to pushImage(x, y, width, height, logo + 1): LovyanGFX reads
 * uint16_t words as natural RGB565 after setSwapBytes(true) and as byte-swapped ones
 * (--swap-bytes) after setSwapBytes(false).
 */
#ifndef QUILLARK_LOVYANGFX_H
#define QUILLARK_LOVYANGFX_H

#include <stdint.h>

#include <LovyanGFX.hpp>

#include "quillark_display.h"
#include "quillark_table.h"

namespace quillark {

class lovyangfx_window {
 public:
  explicit lovyangfx_window(lgfx::LGFXBase& lcd) : lcd_(lcd) {}

  int32_t width() const { return lcd_.width(); }
  int32_t height() const { return lcd_.height(); }
  void begin(int16_t x, int16_t y, uint16_t width, uint16_t height) {
    lcd_.startWrite();
    lcd_.setAddrWindow(x, y, width, height);
  }
  void fill(uint16_t colour, uint16_t count) { lcd_.writeColor(colour, count); }
  void end() { lcd_.endWrite(); }

 private:
  lgfx::LGFXBase& lcd_;
};

}  // namespace quillark

inline void quillark_draw_plain(lgfx::LGFXBase& lcd, int16_t x, int16_t y, const uint16_t* table,
                                unsigned int length) {
  quillark::lovyangfx_window window(lcd);
  quillark::draw(window, x, y, table, length, false);
}

inline void quillark_draw_compressed(lgfx::LGFXBase& lcd, int16_t x, int16_t y,
                                     const uint16_t* table, unsigned int length) {
  quillark::lovyangfx_window window(lcd);
  quillark::draw(window, x, y, table, length, true);
}

#endif /* QUILLARK_LOVYANGFX_H */
