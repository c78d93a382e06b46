#pragma once

#include <array>
#include <cstdint>

namespace quillark {

// How many bits a palette entry keeps of red, green, blue and alpha. An entry of fewer than 8
// bits shows its bits repeated from the top (5 bits r: r * 8 + r / 4), as a display widens them.
struct PaletteDepth {
  std::array<int, 4> bits;
};
inline constexpr PaletteDepth kRgb565Depth{{5, 6, 5, 8}};
inline constexpr PaletteDepth kRgba8888Depth{{8, 8, 8, 8}};

// A level of `bits` bits shown as 8 bits, its bits repeated from the top.
int WidenedLevel(int level, int bits);

// The level of `bits` bits whose widened value is nearest to `value` (0..255), the lower on a
// tie.
int NearestLevel(double value, int bits);

// The colour (0xAABBGGRR) as an entry of that depth shows it: each channel the nearest value
// the depth can show, the lower on a tie.
uint32_t EntryColour(uint32_t colour, const PaletteDepth& depth);

}  // namespace quillark
