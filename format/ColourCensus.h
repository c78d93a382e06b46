#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "picture/RowSink.h"

namespace quillark {

// A colour with its alpha, 0xAABBGGRR, and how many pixels show it.
struct CountedColour {
  uint32_t colour;
  uint64_t pixels;
};

// Counts the distinct colours of a picture's rows, in the order they first appear row by row.
// With `withAlpha` a colour is its RGB value and its alpha together; without, every pixel
// counts as opaque (alpha 255), for tables that keep no transparency.
class ColourCensus final : public RowSink {
 public:
  ColourCensus(int width, bool withAlpha) : width_(width), withAlpha_(withAlpha) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override;
  const std::vector<CountedColour>& Colours() const { return colours_; }

 private:
  int width_;
  bool withAlpha_;
  std::vector<CountedColour> colours_;
  std::unordered_map<uint32_t, uint32_t> indexOf_;  // colour to its place in colours_
};

}  // namespace quillark
