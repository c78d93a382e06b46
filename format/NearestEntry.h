#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quillark {

// The entry of a palette (0xAABBGGRR) nearest to a colour, the lower index on a tie.
//
// Opaque, the distance is the squared difference over red, green and blue. With alpha it is
// that of the colours as they show over black, each channel times its alpha, and of alpha:
// (r1 a1 - r2 a2)^2 + (g1 a1 - g2 a2)^2 + (b1 a1 - b2 a2)^2 + (255 a1 - 255 a2)^2, so that
// colours a display cannot tell apart (any two wholly transparent ones) are none apart.
class NearestEntry {
 public:
  NearestEntry(std::span<const uint32_t> palette, bool withAlpha);

  // The entry nearest to red, green, blue and alpha, 0..255 each (alpha ignored when opaque).
  size_t Of(const std::array<int, 4>& values) const;
  // The distance of two colours, as Of measures it.
  int64_t Distance(const std::array<int, 4>& a, const std::array<int, 4>& b) const;

 private:
  // A colour as the distance sees it.
  using Point = std::array<int32_t, 4>;
  Point PointOf(const std::array<int, 4>& values) const;

  bool withAlpha_;
  std::vector<Point> points_;
  // The entries sorted along the channel where they spread widest: the search goes outwards
  // from the colour's place and stops where that channel alone is farther than the best.
  int axis_ = 0;
  std::vector<uint32_t> order_;
  std::vector<int32_t> along_;  // each entry of order_'s value on the axis
};

}  // namespace quillark
