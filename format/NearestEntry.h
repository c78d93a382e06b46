#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quillark {

// The entry of a palette (0xAABBGGRR) nearest to a colour; of entries equally near, the one
// of the lowest red, then green, blue and alpha, then the lowest index. (A colour's nearest
// colour of a depth takes the lower level on a tie, so a palette that holds it gives it.)
//
// Opaque, the distance is the squared difference over red, green and blue. With alpha it is
// that of the colours as they show over black, each channel times its alpha, and of alpha:
// (r1 a1 - r2 a2)^2 + (g1 a1 - g2 a2)^2 + (b1 a1 - b2 a2)^2 + (255 a1 - 255 a2)^2, so that
// colours a display cannot tell apart (any two wholly transparent ones) are none apart.
//
// The colours, as the distance sees them, are divided into boxes (8 values of each of red,
// green and blue, or 16 of each channel at alpha 255 with alpha). The first colour asked of a box
// lists the entries that can be nearest to some colour of it, nearest to the box first: those no
// farther from the box than the farthest point of the box is from the entry that is nearest at its
// farthest. Each colour of the box then measures those until the next is farther from the box than
// the best so far.
class NearestEntry {
 public:
  NearestEntry(std::span<const uint32_t> palette, bool withAlpha);

  // The entry nearest to red, green, blue and alpha, 0..255 each (alpha ignored when opaque).
  size_t Of(const std::array<int, 4>& values);
  // Of entries equally near a colour, the lowest index from now on, whatever their colours.
  void BreakTiesByIndex();
  // The distance of two colours, as Of measures it.
  int64_t Distance(const std::array<int, 4>& a, const std::array<int, 4>& b) const;

 private:
  // A colour as the distance sees it.
  using Point = std::array<int32_t, 4>;
  Point PointOf(const std::array<int, 4>& values) const;
  struct Candidate {
    int64_t nearest;  // the squared distance from the box to the entry
    uint32_t entry;
  };
  const std::vector<Candidate>& CandidatesOf(const Point& point);
  // Those of `among` that can be nearest to a point between `low` and `high`.
  std::vector<Candidate> CandidatesIn(const Point& low, const Point& high,
                                      std::span<const Candidate> among) const;

  bool withAlpha_;
  std::vector<Point> points_;
  std::vector<Candidate> all_;
  std::vector<uint64_t> order_;  // each entry's red, green, blue, alpha and index, to break ties
  std::vector<std::vector<Candidate>> boxes_;       // each box's, once a colour asks for them
  std::vector<std::vector<Candidate>> largeBoxes_;  // boxes twice as wide
};

}  // namespace quillark
