/*
 * Rounds colours to what a palette depth can show. EntryColour passes each channel through
 * NearestLevel and WidenedLevel, so 8-bit channels come out unchanged.
 */
#include "format/PaletteDepth.h"

#include <algorithm>
#include <cmath>

namespace quillark {

int WidenedLevel(int level, int bits) {
  int value = 0;
  // Level 20 of 5 bits gives 20 << 3 = 160, then 20 >> 2 = 5, together 165.
  for (int shift = 8 - bits; shift > -bits; shift -= bits)
    value |= shift >= 0 ? level << shift : level >> -shift;
  return value;
}

int NearestLevel(double value, int bits) {
  const int top = (1 << bits) - 1;
  // The guess rounds down, so its neighbours are measured too: 252 at 5 bits guesses 30 (247), but
  // 31 (255) is nearer.
  const int guess = std::clamp(static_cast<int>(value * top / 255.0), 0, top);
  int best = guess;
  for (int level = std::max(0, guess - 1); level <= std::min(top, guess + 1); ++level) {
    const double distance = std::abs(WidenedLevel(level, bits) - value),
                 bestDistance = std::abs(WidenedLevel(best, bits) - value);
    if (distance < bestDistance || (distance == bestDistance && level < best)) best = level;
  }
  return best;
}

uint32_t EntryColour(uint32_t colour, const PaletteDepth& depth) {
  uint32_t entry = 0;
  for (int c = 0; c < 4; ++c) {
    const int bits = depth.bits[c];
    entry |= static_cast<uint32_t>(WidenedLevel(NearestLevel(colour >> (8 * c) & 0xFF, bits), bits))
             << (8 * c);
  }
  return entry;
}

}  // namespace quillark
