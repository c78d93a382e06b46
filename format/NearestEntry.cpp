#include "format/NearestEntry.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace quillark {

NearestEntry::NearestEntry(std::span<const uint32_t> palette, bool withAlpha)
    : withAlpha_(withAlpha) {
  for (const uint32_t colour : palette) {
    points_.push_back(
        PointOf({static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                 static_cast<int>(colour >> 16 & 0xFF), static_cast<int>(colour >> 24)}));
  }
  Point low, high;
  low.fill(std::numeric_limits<int32_t>::max());
  high.fill(std::numeric_limits<int32_t>::min());
  for (const Point& point : points_) {
    for (int c = 0; c < 4; ++c) {
      low[c] = std::min(low[c], point[c]);
      high[c] = std::max(high[c], point[c]);
    }
  }
  for (int c = 1; c < 4 && !points_.empty(); ++c)
    if (high[c] - low[c] > high[axis_] - low[axis_]) axis_ = c;
  order_.resize(points_.size());
  std::iota(order_.begin(), order_.end(), 0u);
  std::stable_sort(order_.begin(), order_.end(),
                   [&](uint32_t a, uint32_t b) { return points_[a][axis_] < points_[b][axis_]; });
  for (const uint32_t entry : order_)
    along_.push_back(points_[entry][axis_]);
}

NearestEntry::Point NearestEntry::PointOf(const std::array<int, 4>& values) const {
  if (!withAlpha_) return {values[0], values[1], values[2], 0};
  const int alpha = values[3];
  return {values[0] * alpha, values[1] * alpha, values[2] * alpha, alpha * 255};
}

namespace {

int64_t SquaredDistance(const std::array<int32_t, 4>& a, const std::array<int32_t, 4>& b) {
  int64_t sum = 0;
  for (int c = 0; c < 4; ++c) {
    const int64_t difference = int64_t{a[c]} - b[c];
    sum += difference * difference;
  }
  return sum;
}

}  // namespace

int64_t NearestEntry::Distance(const std::array<int, 4>& a, const std::array<int, 4>& b) const {
  return SquaredDistance(PointOf(a), PointOf(b));
}

size_t NearestEntry::Of(const std::array<int, 4>& values) const {
  const Point point = PointOf(values);
  const size_t start = static_cast<size_t>(
      std::lower_bound(along_.begin(), along_.end(), point[axis_]) - along_.begin());
  size_t best = points_.size();
  int64_t bestDistance = std::numeric_limits<int64_t>::max();
  const auto consider = [&](size_t place) {
    const int64_t along = int64_t{along_[place]} - point[axis_];
    if (along * along > bestDistance) return false;
    const size_t entry = order_[place];
    const int64_t distance = SquaredDistance(points_[entry], point);
    if (distance < bestDistance || (distance == bestDistance && entry < best)) {
      bestDistance = distance;
      best = entry;
    }
    return true;
  };
  for (size_t up = start; up < along_.size() && consider(up); ++up) {
  }
  for (size_t down = start; down > 0 && consider(down - 1); --down) {
  }
  return best;
}

}  // namespace quillark
