/*
 * Tallies pixels by colour and alpha, using a hash map to find each colour's place in a list that
 * keeps first-appearance order.
 */
#include "format/ColourCensus.h"

namespace quillark {

void ColourCensus::TakeRow(int, const uint32_t* colours, const uint8_t* alpha) {
  for (int x = 0; x < width_; ++x) {
    const uint32_t opacity = withAlpha_ && alpha != nullptr ? alpha[x] : 255u;
    const uint32_t colour = (colours[x] & 0x00FFFFFF) | opacity << 24;
    // The candidate place is the list's size before the push below, so map and list must grow
    // together.
    const auto [place, added] =
        indexOf_.try_emplace(colour, static_cast<uint32_t>(colours_.size()));
    if (added) {
      colours_.push_back({colour, 1});
    } else {
      ++colours_[place->second].pixels;
    }
  }
}

}  // namespace quillark
