/* quillark_tft_espi.h - draws Quillark's tables with TFT_eSPI.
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
 * quillark_draw_plain draws a plain table (-u) the same way. Both cut the picture to the
 * screen, set one address window and write runs of one colour with pushBlock, which takes
 * colours as numbers: their tables are written without --swap-bytes, whatever the bus.
 * Coordinates are the screen's; call resetViewport() first if a viewport is set.
 *
 * A plain table also goes to pushImage, which reads it from flash and honours the viewport:
 *
 *     quillark_push_image(tft, x, y, logo, QUILLARK_LENGTH(logo), LOGO_SWAPPED);
 *
 * with the last argument true for a table written with --swap-bytes. It calls
 * setSwapBytes(true) for a natural table and setSwapBytes(false) for a swapped one, and puts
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
  void fill(uint16_t colour, uint16_t count) { tft_.pushBlock(colour, count); }
  void end() { tft_.endWrite(); }

 private:
  TFT_eSPI& tft_;
};

}  // namespace quillark

inline void quillark_draw_plain(TFT_eSPI& tft, int16_t x, int16_t y, const uint16_t* table,
                                unsigned int length) {
  quillark::tft_espi_window window(tft);
  quillark::draw(window, x, y, table, length, false);
}

inline void quillark_draw_compressed(TFT_eSPI& tft, int16_t x, int16_t y, const uint16_t* table,
                                     unsigned int length) {
  quillark::tft_espi_window window(tft);
  quillark::draw(window, x, y, table, length, true);
}

/* Rows that the table lacks are left out. */
inline void quillark_push_image(TFT_eSPI& tft, int16_t x, int16_t y, const uint16_t* table,
                                unsigned int length, bool swapped) {
  const quillark::bitmap_size size = quillark::whole_rows(table, length);
  if (size.height == 0) return;
  const bool swap = tft.getSwapBytes();
  tft.setSwapBytes(!swapped);
  tft.pushImage(x, y, size.width, size.height, table + 1);
  tft.setSwapBytes(swap);
}

#endif /* QUILLARK_TFT_ESPI_H */
