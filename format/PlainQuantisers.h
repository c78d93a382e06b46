#pragma once

#include <algorithm>
#include <cstdint>

#include "format/Luma.h"
#include "format/Quantiser.h"

namespace quillark {

// The values of formats that take them straight from each pixel, with nothing to choose and
// so nothing to dither.

// The colour itself, for formats of 8 bits a channel.
class ColourValues final : public Quantiser {
 public:
  explicit ColourValues(int width) : width_(width) {}
  void Quantise(int, const uint32_t* colours, const uint8_t*, uint32_t* values) override {
    std::copy_n(colours, width_, values);
  }

 private:
  int width_;
};

// The colour's luma (Luma.h).
class LumaValues final : public Quantiser {
 public:
  explicit LumaValues(int width) : width_(width) {}
  void Quantise(int, const uint32_t* colours, const uint8_t*, uint32_t* values) override {
    for (int x = 0; x < width_; ++x)
      values[x] = Luma(colours[x]);
  }

 private:
  int width_;
};

// LVGL 8's colour of 1 bit: 1 where any channel's top bit is set, as its lv_color_make has it.
class AnyTopBitValues final : public Quantiser {
 public:
  explicit AnyTopBitValues(int width) : width_(width) {}
  void Quantise(int, const uint32_t* colours, const uint8_t*, uint32_t* values) override {
    for (int x = 0; x < width_; ++x)
      values[x] = (colours[x] & 0x808080) != 0 ? 1 : 0;
  }

 private:
  int width_;
};

// The opacity's top `bits` bits.
class AlphaValues final : public Quantiser {
 public:
  AlphaValues(int width, int bits) : width_(width), shift_(8 - bits) {}
  void Quantise(int, const uint32_t*, const uint8_t* alpha, uint32_t* values) override {
    for (int x = 0; x < width_; ++x)
      values[x] = static_cast<uint32_t>(alpha != nullptr ? alpha[x] : 255) >> shift_;
  }

 private:
  int width_;
  int shift_;
};

}  // namespace quillark
