#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "format/ColourCensus.h"

namespace quillark {

// How many bits a palette entry keeps of red, green, blue and alpha. An entry of fewer than 8
// bits shows its bits repeated from the top (5 bits r: r * 8 + r / 4), as a display widens them.
struct PaletteDepth {
  std::array<int, 4> bits;
};
inline constexpr PaletteDepth kRgb565Depth{{5, 6, 5, 8}};
inline constexpr PaletteDepth kRgba8888Depth{{8, 8, 8, 8}};

// The colour (0xAABBGGRR) as an entry of that depth shows it: each channel the nearest value
// the depth can show, the lower on a tie.
uint32_t EntryColour(uint32_t colour, const PaletteDepth& depth);

struct Palette {
  std::vector<uint32_t> colours;  // 0xAABBGGRR, each as EntryColour gives it
  bool own;                       // the picture's own colours, none merged with another
};

// At most `entries` colours for a picture whose colours the census counted, chosen the same
// way on every run:
// - when the picture's colours, taken to the depth, make at most `entries` distinct ones,
//   those in the order they first appear;
// - otherwise median cut (the box of the largest squared error split across its widest
//   channel where the two halves' error is least) starts k-means, which moves each entry to
//   the mean of the pixels nearest to it until none changes side; then entries are taken to
//   the depth and k-means goes on among the values the depth can show, so that the error
//   counted is the one the table shows.
// Distance is the squared difference over red, green, blue and alpha; opaque pictures have
// alpha 255 everywhere, so it plays no part there.
Palette ChoosePalette(std::span<const CountedColour> colours, int entries,
                      const PaletteDepth& depth);

}  // namespace quillark
