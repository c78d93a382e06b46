// Stand-in for LovyanGFX.hpp: the members of lgfx::LGFXBase that quillark_lovyangfx.h
// reaches, declared as the library declares them, recorded on a panel.
#ifndef QUILLARK_TESTS_LOVYANGFX_HPP
#define QUILLARK_TESTS_LOVYANGFX_HPP

#include <stdint.h>

#include <type_traits>

#include "tests/firmware/RecordingPanel.h"

// LovyanGFX.hpp brings pgm_read_byte and pgm_read_word where the toolchain has none, each
// casting its argument, unbracketed, to uintptr_t: pgm_read_word(table + 1) reads from byte 1.
#if !defined(pgm_read_byte)
#define pgm_read_byte(addr) (*(const uint8_t*)((uintptr_t)addr))
#define pgm_read_word(addr) (*(const uint16_t*)((uintptr_t)addr))
#endif

namespace lgfx {
inline namespace v1 {

class LGFXBase {
 public:
  explicit LGFXBase(quillark_test::RecordingPanel& panel) : panel_(panel) {}
  virtual ~LGFXBase() = default;

  void startWrite(bool transaction = true) {
    (void)transaction;
    panel_.StartWrite();
  }
  void endWrite(void) { panel_.EndWrite(); }
  void setAddrWindow(int32_t x, int32_t y, int32_t w, int32_t h) { panel_.SetWindow(x, y, w, h); }

  // LovyanGFX reads the colour by its type: 16-bit integers as RGB565, 32-bit unsigned ones as
  // RGB888, 8-bit ones as RGB332.
  template <typename T>
  void writeColor(const T& color, uint32_t length) {
    if (!std::is_same<T, uint16_t>::value)
      panel_.Fault("writeColor given a colour that LovyanGFX does not read as RGB565");
    panel_.Fill(static_cast<uint16_t>(color), length);
  }

  bool getSwapBytes(void) const { return swapBytes_; }
  void setSwapBytes(bool swap) { swapBytes_ = swap; }

  // Cut to the screen by the library; uint16_t words are RGB565 after setSwapBytes(true) and
  // byte-swapped RGB565 after setSwapBytes(false).
  template <typename T>
  void pushImage(int32_t x, int32_t y, int32_t w, int32_t h, const T* data) {
    if (!std::is_same<T, uint16_t>::value)
      panel_.Fault("pushImage given words that LovyanGFX does not read as RGB565");
    panel_.Call("pushImage");
    for (int32_t row = 0; row < h; ++row) {
      for (int32_t column = 0; column < w; ++column) {
        const uint16_t word = static_cast<uint16_t>(data[row * w + column]);
        panel_.Plot(x + column, y + row,
                    swapBytes_ ? word : static_cast<uint16_t>(word << 8 | word >> 8));
      }
    }
  }

  int32_t width(void) const { return panel_.width(); }
  int32_t height(void) const { return panel_.height(); }

 private:
  quillark_test::RecordingPanel& panel_;
  bool swapBytes_ = false;
};

}  // namespace v1
}  // namespace lgfx

#endif
