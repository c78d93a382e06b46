/* SPDX-License-Identifier: MIT */
/* quillark_tft_espi.h - draws Quillark's tables with TFT_eSPI, on the screen or into a sprite.
 *
 *     #include <TFT_eSPI.h>
 *     #include "logo.c"                   // const uint16_t logo[] PROGMEM = ..., compressed
 *     #include "quillark_tft_espi.h"
 *
 *     TFT_eSPI tft;
 *
 *     void setup() {
 *         tft.init();
 *         quillark_draw_compressed(tft, 300, -20, logo, QUILLARK_LENGTH(logo));
 *     }
 *
 * quillark_draw_plain draws a plain table (-u) the same way, written without --swap-bytes.
 * Given a TFT_eSprite, both draw into the sprite, with the sprite's own calls; x and y may lie
 * anywhere, off the screen or sprite too.
 *
 * quillark_draw_compressed cuts the picture to the screen, sets one address window and writes
 * runs of one colour with pushBlock, which takes colours as numbers: its tables are written
 * without --swap-bytes, whatever the bus. Coordinates are the screen's; call resetViewport()
 * first if a viewport is set. Into a sprite it writes the runs with setWindow and pushColor.
 *
 * A plain table goes to pushImage, which reads it from flash, cuts it to the screen and honours
 * the viewport (the sprite's pushImage for a sprite). quillark_draw_plain takes a natural table;
 *
 *     quillark_push_image(tft, x, y, logo, QUILLARK_LENGTH(logo), LOGO_SWAPPED);
 *
 * takes either, the last argument true for a table written with --swap-bytes. Both call
 * setSwapBytes(true) for a natural table and setSwapBytes(false) for a swapped one, and put
 * the setting back afterwards. On an ESP32's SPI a swapped table is the faster of the two:
 * pushPixels then sends the words' bytes as they lie in memory.
 */
#ifndef QUILLARK_TFT_ESPI_H
#define QUILLARK_TFT_ESPI_H

#include <TFT_eSPI.h>
#include <stdint.h>

#include "quillark_display.h"
#include "quillark_table.h"

namespace quillark {

class tft_espi_window {
 public:
  explicit tft_espi_window(TFT_eSPI& tft) : tft_(tft) {}

  int32_t width() const { return tft_.width(); }
  int32_t height() const { return tft_.height(); }
  void begin(int16_t x, int16_t y, uint16_t width, uint16_t height) {
    tft_.startWrite();
    tft_.setAddrWindow(x, y, width, height);
  }
  void fill(uint16_t colour, uint32_t count) { tft_.pushBlock(colour, count); }
  void end() { tft_.endWrite(); }

 private:
  TFT_eSPI& tft_;
};

/* TFT_eSprite inherits setAddrWindow and pushBlock, which write to the screen: a sprite has
   its own window, given by its corners. */
class tft_esprite_window {
 public:
  explicit tft_esprite_window(TFT_eSprite& sprite) : sprite_(sprite) {}

  int32_t width() const { return sprite_.width(); }
  int32_t height() const { return sprite_.height(); }
  void begin(int16_t x, int16_t y, uint16_t width, uint16_t height) {
    sprite_.setWindow(x, y, (int32_t)x + width - 1, (int32_t)y + height - 1);
  }
  /* Older releases take a 16-bit count. */
  void fill(uint16_t colour, uint32_t count) {
    for (; count > 0xFFFFu; count -= 0xFFFFu)
      sprite_.pushColor(colour, 0xFFFFu);
    sprite_.pushColor(colour, count);
  }
  void end() {}

 private:
  TFT_eSprite& sprite_;
};

/* The same for the screen and a sprite, each through its own pushImage and swap setting. */
template <class Target>
void push_image(Target& target, int16_t x, int16_t y, const uint16_t* table, unsigned int length,
                bool swapped) {
  const bool swap = target.getSwapBytes();
  target.setSwapBytes(!swapped);
  push_rows(
      x, y, table, length, target.width(), target.height(),
      [&target](int16_t at_x, int16_t at_y, uint16_t width, uint16_t height,
                const uint16_t* words) { target.pushImage(at_x, at_y, width, height, words); });
  target.setSwapBytes(swap);
}

}  // namespace quillark

inline void quillark_draw_plain(TFT_eSPI& tft, int16_t x, int16_t y, const uint16_t* table,
                                unsigned int length) {
  quillark::push_image(tft, x, y, table, length, false);
}

inline void quillark_draw_plain(TFT_eSprite& sprite, int16_t x, int16_t y, const uint16_t* table,
                                unsigned int length) {
  quillark::push_image(sprite, x, y, table, length, false);
}

inline void quillark_draw_compressed(TFT_eSPI& tft, int16_t x, int16_t y, const uint16_t* table,
                                     unsigned int length) {
  quillark::tft_espi_window window(tft);
  quillark::draw_runs(window, x, y, table, length);
}

inline void quillark_draw_compressed(TFT_eSprite& sprite, int16_t x, int16_t y,
                                     const uint16_t* table, unsigned int length) {
  quillark::tft_esprite_window window(sprite);
  quillark::draw_runs(window, x, y, table, length);
}

inline void quillark_push_image(TFT_eSPI& tft, int16_t x, int16_t y, const uint16_t* table,
                                unsigned int length, bool swapped) {
  quillark::push_image(tft, x, y, table, length, swapped);
}

inline void quillark_push_image(TFT_eSprite& sprite, int16_t x, int16_t y, const uint16_t* table,
                                unsigned int length, bool swapped) {
  quillark::push_image(sprite, x, y, table, length, swapped);
}

#endif /* QUILLARK_TFT_ESPI_H */
