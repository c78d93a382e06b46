#pragma once

#include <array>
#include <cstdint>

#include "format/BayerMatrix.h"
#include "format/PixelWord.h"
#include "picture/Colour.h"

namespace quillark {

// The level a channel of `bits` bits (5 or 6) takes of an 8-bit value at a place whose matrix
// threshold is m. The panel shows level k as s(k), k's bits repeated to 8 (k x 8 + k div 4 for
// 5 bits, k x 4 + k div 16 for 6): of the two levels k, k + 1 with s(k) <= value < s(k + 1),
// k + 1 is taken where (2m + 1) x (s(k + 1) - s(k)) < 128 x (value - s(k)). A value that lies
// a fraction f of the way from s(k) to s(k + 1) goes up at that fraction f of the places, so
// that what the panel shows averages to the value; a value the panel shows exactly stays as it
// is, and no pixel is more than a level from the value's top bits.
constexpr unsigned OrderedLevel(unsigned value, unsigned threshold, unsigned bits) {
  const auto shown = [bits](unsigned level) {
    return level << (8 - bits) | level >> (2 * bits - 8);
  };
  unsigned level = value >> (8 - bits);
  if (shown(level) > value) --level;
  if (level == (1u << bits) - 1) return level;
  const unsigned low = shown(level), step = shown(level + 1) - low;
  return (2 * threshold + 1) * step < 128 * (value - low) ? level + 1 : level;
}

// OrderedLevel of each value as two lookups: the lower level, and the thresholds below which
// the value goes a level up (the raise grows with the threshold falling).
struct OrderedLevels {
  std::array<uint8_t, 256> lower{}, raisedBelow{};
};

constexpr OrderedLevels MakeOrderedLevels(unsigned bits) {
  OrderedLevels levels;
  for (unsigned value = 0; value < 256; ++value) {
    levels.lower[value] = static_cast<uint8_t>(OrderedLevel(value, 63, bits));
    unsigned below = 0;
    while (below < 64 && OrderedLevel(value, below, bits) > levels.lower[value])
      ++below;
    levels.raisedBelow[value] = static_cast<uint8_t>(below);
  }
  return levels;
}

inline constexpr OrderedLevels kOrdered5 = MakeOrderedLevels(5), kOrdered6 = MakeOrderedLevels(6);

// Packs the colour at picture position (x, y), each channel at its OrderedLevel with the
// threshold of its place in the matrix. Areas of a colour the panel shows exactly stay flat
// and keep their runs.
constexpr PixelWord OrderedPixel(uint32_t colour, int x, int y) {
  const unsigned threshold = kBayer8[y & 7][x & 7];
  const auto level = [threshold](const OrderedLevels& levels, uint8_t value) {
    return levels.lower[value] + (threshold < levels.raisedBelow[value] ? 1u : 0u);
  };
  const unsigned red = level(kOrdered5, RedOf(colour));
  const unsigned green = level(kOrdered6, GreenOf(colour));
  const unsigned blue = level(kOrdered5, BlueOf(colour));
  return static_cast<PixelWord>(red << 11 | green << 5 | blue);
}

}  // namespace quillark
