/* SPDX-License-Identifier: MIT */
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
 * quillark_draw_plain draws a plain table (-u) the same way; both draw into an LGFX_Sprite
 * too. Tables for them are written without --swap-bytes, whatever the bus.
 *
 * quillark_draw_compressed cuts the picture to the screen (not to a clip rectangle set with
 * setClipRect), sets one address window and writes runs of one colour with writeColor. The
 * colour goes to writeColor as a uint16_t, which LovyanGFX takes for RGB565 (a uint32_t would
 * be RGB888).
 *
 * quillark_draw_plain hands the table to pushImage(x, y, width, height, logo + LOGO_FIRST_PIXEL), which cuts
 * it to the screen and the clip rectangle, after setSwapBytes(true), and puts the setting back
 * afterwards: LovyanGFX reads uint16_t words as natural RGB565 after setSwapBytes(true) and as
 * byte-swapped ones (--swap-bytes) after setSwapBytes(false).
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
  void fill(uint16_t colour, uint32_t count) { lcd_.writeColor(colour, count); }
  void end() { lcd_.endWrite(); }

 private:
  lgfx::LGFXBase& lcd_;
};

}  // namespace quillark

inline void quillark_draw_plain(lgfx::LGFXBase& lcd, int16_t x, int16_t y, const uint16_t* table,
                                unsigned int length) {
  const bool swap = lcd.getSwapBytes();
  lcd.setSwapBytes(true);
  quillark::push_rows(
      x, y, table, length, lcd.width(), lcd.height(),
      [&lcd](int16_t at_x, int16_t at_y, uint16_t width, uint16_t height, const uint16_t* words) {
        lcd.pushImage(at_x, at_y, width, height, words);
      });
  lcd.setSwapBytes(swap);
}

inline void quillark_draw_compressed(lgfx::LGFXBase& lcd, int16_t x, int16_t y,
                                     const uint16_t* table, unsigned int length) {
  quillark::lovyangfx_window window(lcd);
  quillark::draw_runs(window, x, y, table, length);
}

#endif /* QUILLARK_LOVYANGFX_H */
