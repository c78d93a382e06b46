#pragma once

#include <cstdint>
#include <vector>

#include "format/ColourCensus.h"
#include "format/PaletteDepth.h"

namespace quillark {

struct Palette {
  std::vector<uint32_t> colours;  // 0xAABBGGRR, each as EntryColour gives it
  bool own;                       // the picture's own colours, none merged with another
};

// At most `entries` colours of the census's depth for the picture it counted, chosen the same
// way on every run:
// - when the census's cells each hold one colour as the depth shows it and there are at most
//   `entries` of them, those colours in the order they first appear;
// - otherwise median cut (the box of the largest squared error split across its widest
//   channel where the two halves' error is least) starts k-means over the cells' means, which
//   moves each entry to the mean of the cells nearest to it until none changes side or a
//   round lowers the error by less than 1e-4 of it. Palettes of up to 16 entries also start
//   from entries grown by splitting the cluster of the largest error (keeping the start that
//   settles lower), refine k-means by Hartigan's moves of single cells, and try moving the
//   entry whose cells lose least to where the error is largest, kept while the error falls.
//   Then entries are taken to the depth and k-means goes on among the values the depth can
//   show, so that the error counted is the one the table shows. Last, an entry that none of
//   the cells' samples takes (NearestEntry) moves to the colour of a cell near it that will
//   take it, and while there are fewer entries than the picture has colours of the depth,
//   the colours of the cells farthest from their entries are added: every entry is some
//   pixel's nearest, and there are min(entries, distinct colours) of them.
// Distance is NearestEntry's: the squared difference over red, green and blue, with alpha
// over the colours as they show over black and alpha. An entry of alpha 0 is transparent
// black.
Palette ChoosePalette(const ColourCensus& census, int entries);

}  // namespace quillark
