/*
 * Finds the palette entry nearest to a colour by measuring only a short list of candidates for the
 * box the colour falls in. Of() turns the colour into a point and asks CandidatesOf() for the
 * list, which is made on first use, from the list of a box twice as wide, and then kept. Both
 * kinds of list depend on the palette alone. Because Of() fills them in, it changes the object,
 * and concurrent calls on one object need a lock.
 */
#include "format/NearestEntry.h"

#include <algorithm>
#include <limits>

namespace quillark {
namespace {

// Each box spans 8 values of red, green and blue; with alpha, 4,096 of each channel of a
// point, 16 values of a channel of alpha 255 (points run to 255 * 255).
constexpr int kOpaqueShift = 3, kAlphaShift = 12;

// Summed in 64 bits: with alpha a channel may differ by 65025, whose square alone passes 32 bits.
int64_t SquaredDistance(const std::array<int32_t, 4>& a, const std::array<int32_t, 4>& b) {
  int64_t sum = 0;
  for (int c = 0; c < 4; ++c) {
    const int64_t difference = int64_t{a[c]} - b[c];
    sum += difference * difference;
  }
  return sum;
}

}  // namespace

// The box counts follow from the bits of a place: 4 channels of 4 bits make 65536, 3 of 5 bits
// make 32768. One bit less a channel gives 4096 large boxes either way.
NearestEntry::NearestEntry(std::span<const uint32_t> palette, bool withAlpha)
    : withAlpha_(withAlpha), boxes_(withAlpha ? 65536 : 32768), largeBoxes_(4096) {
  for (const uint32_t colour : palette) {
    points_.push_back(
        PointOf({static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                 static_cast<int>(colour >> 16 & 0xFF), static_cast<int>(colour >> 24)}));
    all_.push_back({0, static_cast<uint32_t>(all_.size())});
    // Red sits in the top byte and the index in the low 32 bits, so one integer comparison settles
    // a tie in the documented order.
    order_.push_back(uint64_t{colour & 0xFF} << 56 | uint64_t{colour >> 8 & 0xFF} << 48 |
                     uint64_t{colour >> 16 & 0xFF} << 40 | uint64_t{colour >> 24} << 32 |
                     static_cast<uint32_t>(order_.size()));
  }
}

// May be called after lookups too: the kept lists include the entries that tie and do not depend
// on order_.
void NearestEntry::BreakTiesByIndex() {
  for (size_t i = 0; i < order_.size(); ++i)
    order_[i] = i;
}

NearestEntry::Point NearestEntry::PointOf(const std::array<int, 4>& values) const {
  if (!withAlpha_) return {values[0], values[1], values[2], 0};
  const int alpha = values[3];
  // Alpha times 255 spans 0 to 65025 like the other channels. Any colour of alpha 0 becomes the
  // point (0, 0, 0, 0).
  return {values[0] * alpha, values[1] * alpha, values[2] * alpha, alpha * 255};
}

int64_t NearestEntry::Distance(const std::array<int, 4>& a, const std::array<int, 4>& b) const {
  return SquaredDistance(PointOf(a), PointOf(b));
}

std::vector<NearestEntry::Candidate> NearestEntry::CandidatesIn(
    const Point& low, const Point& high, std::span<const Candidate> among) const {
  // Per channel, how far the entry lies outside the box: for 96 to 103, an entry at 110 adds 7 x 7
  // = 49, one at 100 adds 0.
  const auto nearest = [&](const Point& entry) {
    int64_t sum = 0;
    for (int c = 0; c < 4; ++c) {
      const int64_t outside =
          std::max({int64_t{0}, int64_t{low[c]} - entry[c], int64_t{entry[c]} - high[c]});
      sum += outside * outside;
    }
    return sum;
  };
  // Per channel, the distance to the farther side: for 96 to 103, an entry at 110 adds 14 x 14 =
  // 196.
  const auto farthest = [&](const Point& entry) {
    int64_t sum = 0;
    for (int c = 0; c < 4; ++c) {
      const int64_t away =
          std::max(std::abs(int64_t{entry[c]} - low[c]), std::abs(int64_t{entry[c]} - high[c]));
      sum += away * away;
    }
    return sum;
  };
  // Some entry lies within this distance of every point of the box, so one whose nearest distance
  // exceeds it can never win there.
  int64_t bound = std::numeric_limits<int64_t>::max();
  for (const Candidate& candidate : among)
    bound = std::min(bound, farthest(points_[candidate.entry]));
  std::vector<Candidate> candidates;
  for (const Candidate& candidate : among) {
    const int64_t near = nearest(points_[candidate.entry]);
    // Equality stays in, as such an entry may still tie and win by its order.
    if (near <= bound) candidates.push_back({near, candidate.entry});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.nearest < b.nearest; });
  return candidates;
}

const std::vector<NearestEntry::Candidate>& NearestEntry::CandidatesOf(const Point& point) {
  const int channels = withAlpha_ ? 4 : 3;
  const int shift = withAlpha_ ? kAlphaShift : kOpaqueShift;
  const int bits = withAlpha_ ? 4 : 5;  // of a box's place along each channel
  size_t box = 0, large = 0;
  for (int c = 0; c < channels; ++c) {
    // Packs the places into one index: an opaque red of 100 has place 12 in the small boxes and 6
    // in the large.
    box |= static_cast<size_t>(point[c] >> shift) << (bits * c);
    large |= static_cast<size_t>(point[c] >> (shift + 1)) << ((bits - 1) * c);
  }
  std::vector<Candidate>& candidates = boxes_[box];
  // A list made from a palette with entries is never empty, since the entry that sets the bound
  // passes it; empty thus means not made yet.
  if (!candidates.empty() || points_.empty()) return candidates;
  // The entries of the box twice as wide around it first: only they can be nearest in it.
  std::vector<Candidate>& around = largeBoxes_[large];
  if (around.empty()) {
    Point low{}, high{};
    for (int c = 0; c < channels; ++c) {
      // For red 100 the large box runs from 96 to 111, and the small one below from 96 to 103.
      low[c] = point[c] >> (shift + 1) << (shift + 1);
      high[c] = low[c] + (2 << shift) - 1;
    }
    around = CandidatesIn(low, high, all_);
  }
  Point low{}, high{};
  for (int c = 0; c < channels; ++c) {
    low[c] = point[c] >> shift << shift;
    high[c] = low[c] + (1 << shift) - 1;
  }
  candidates = CandidatesIn(low, high, around);
  return candidates;
}

size_t NearestEntry::Of(const std::array<int, 4>& values) {
  const Point point = PointOf(values);
  // With an empty palette the loop does not run and this returns 0, which is then no valid index.
  size_t best = points_.size();
  int64_t bestDistance = std::numeric_limits<int64_t>::max();
  for (const Candidate& candidate : CandidatesOf(point)) {
    // Sorted by distance from the box, so the rest are farther still. An equal distance goes on,
    // as it may be a tie.
    if (candidate.nearest > bestDistance) break;
    const int64_t distance = SquaredDistance(points_[candidate.entry], point);
    if (distance < bestDistance ||
        (distance == bestDistance && order_[candidate.entry] < order_[best])) {
      bestDistance = distance;
      best = candidate.entry;
    }
  }
  return best;
}

}  // namespace quillark
