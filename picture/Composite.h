#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/Colour.h"
#include "picture/RowSink.h"

namespace quillark {

// One channel of a colour of `alpha` composited onto the background's:
// (c * alpha + under * (255 - alpha) + 127) div 255. (v + (v >> 8) + 1) >> 8 is v div 255 for
// every v up to 255 * 255 + 127, and keeps the loops it is in free of divisions and branches.
constexpr uint8_t Over(uint32_t channel, uint32_t alpha, uint32_t under) {
  const uint32_t sum = channel * alpha + under * (255 - alpha) + 127;
  return static_cast<uint8_t>((sum + (sum >> 8) + 1) >> 8);
}

// A colour (0x00BBGGRR) of `alpha` composited onto the background, channel by channel.
constexpr uint32_t Composite(uint32_t colour, uint32_t alpha, uint32_t background) {
  return RGB(Over(RedOf(colour), alpha, RedOf(background)),
             Over(GreenOf(colour), alpha, GreenOf(background)),
             Over(BlueOf(colour), alpha, BlueOf(background)));
}

// Hands rows on with their colours composited onto the background; the alpha goes along as it
// was, for the mask and for what else counts transparency.
class CompositedRows final : public RowSink {
 public:
  CompositedRows(int width, uint32_t background, RowSink& out)
      : background_(background), out_(out), colours_(static_cast<size_t>(width)) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    if (alpha == nullptr) return out_.TakeRow(y, colours, alpha);
    for (size_t x = 0; x < colours_.size(); ++x)
      colours_[x] = Composite(colours[x], alpha[x], background_);
    out_.TakeRow(y, colours_.data(), alpha);
  }

 private:
  uint32_t background_;
  RowSink& out_;
  std::vector<uint32_t> colours_;
};

}  // namespace quillark
