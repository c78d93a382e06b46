#include "format/PaletteQuantiser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace quillark {
namespace {

constexpr int kChannels = 4;  // red, green, blue, alpha
// Enough rounds for k-means to settle on photographs; it stops earlier once nothing moves.
constexpr int kMeansRounds = 40;
constexpr int kDepthRounds = 12;

using Point = std::array<double, kChannels>;

uint8_t Channel(uint32_t colour, int channel) {
  return static_cast<uint8_t>(colour >> (8 * channel));
}

// A level of `bits` bits shown as 8 bits, its bits repeated from the top.
int Widened(int level, int bits) {
  int value = 0;
  for (int shift = 8 - bits; shift > -bits; shift -= bits)
    value |= shift >= 0 ? level << shift : level >> -shift;
  return value;
}

// The value a channel of `bits` bits shows nearest to `value`, the lower on a tie.
int NearestShown(double value, int bits) {
  const int top = (1 << bits) - 1;
  const int guess = std::clamp(static_cast<int>(value * top / 255.0), 0, top);
  int best = Widened(guess, bits);
  for (int level = std::max(0, guess - 1); level <= std::min(top, guess + 1); ++level) {
    const int shown = Widened(level, bits);
    if (std::abs(shown - value) < std::abs(best - value) ||
        (std::abs(shown - value) == std::abs(best - value) && shown < best)) {
      best = shown;
    }
  }
  return best;
}

uint32_t Packed(const Point& point) {
  uint32_t colour = 0;
  for (int c = 0; c < kChannels; ++c)
    colour |= static_cast<uint32_t>(std::lround(point[c])) << (8 * c);
  return colour;
}

Point Unpacked(uint32_t colour) {
  return {double(Channel(colour, 0)), double(Channel(colour, 1)), double(Channel(colour, 2)),
          double(Channel(colour, 3))};
}

double Distance(const Point& a, const Point& b) {
  double sum = 0;
  for (int c = 0; c < kChannels; ++c)
    sum += (a[c] - b[c]) * (a[c] - b[c]);
  return sum;
}

// The picture's pixels gathered into cells of 5, 6, 5 and 6 bits of red, green, blue and
// alpha, each cell at the mean of its pixels. As long as a cell's pixels take one entry, the
// error to any entry is the error to the cell's mean plus a part that no entry changes, so
// k-means over cells chooses as it would over pixels, in far fewer steps.
struct Cell {
  Point mean;
  double weight;
};

std::vector<Cell> Cells(std::span<const CountedColour> colours) {
  std::unordered_map<uint32_t, size_t> cellOf;
  std::vector<Cell> cells;
  for (const CountedColour& counted : colours) {
    const uint32_t c = counted.colour;
    const uint32_t key = (c & 0xF8) | (c & 0xFC00) | (c & 0xF80000) | (c & 0xFC000000);
    const auto [place, added] = cellOf.try_emplace(key, cells.size());
    if (added) cells.push_back({{}, 0});
    Cell& cell = cells[place->second];
    const Point point = Unpacked(c);
    const double weight = static_cast<double>(counted.pixels);
    for (int ch = 0; ch < kChannels; ++ch)
      cell.mean[ch] += point[ch] * weight;
    cell.weight += weight;
  }
  for (Cell& cell : cells) {
    for (double& sum : cell.mean)
      sum /= cell.weight;
  }
  return cells;
}

// Sums over a run of cells, from which their mean and squared error follow.
struct Moments {
  double weight = 0;
  Point sum{}, squares{};

  void Add(const Cell& cell) {
    weight += cell.weight;
    for (int c = 0; c < kChannels; ++c) {
      sum[c] += cell.mean[c] * cell.weight;
      squares[c] += cell.mean[c] * cell.mean[c] * cell.weight;
    }
  }
  double Error(int c) const { return squares[c] - sum[c] * sum[c] / weight; }
  double Error() const {
    double error = 0;
    for (int c = 0; c < kChannels; ++c)
      error += Error(c);
    return error;
  }
  Point Mean() const {
    Point mean;
    for (int c = 0; c < kChannels; ++c)
      mean[c] = sum[c] / weight;
    return mean;
  }
};

struct Box {
  size_t begin, end;  // its cells
  Moments moments;
};

Moments MomentsOf(const std::vector<Cell>& cells, size_t begin, size_t end) {
  Moments moments;
  for (size_t i = begin; i < end; ++i)
    moments.Add(cells[i]);
  return moments;
}

// Splits the box across its channel of the largest error where the two halves' error is
// least; the cells of the box are sorted along that channel.
std::pair<Box, Box> Split(std::vector<Cell>& cells, const Box& box) {
  int widest = 0;
  for (int c = 1; c < kChannels; ++c)
    if (box.moments.Error(c) > box.moments.Error(widest)) widest = c;
  std::stable_sort(
      cells.begin() + static_cast<ptrdiff_t>(box.begin),
      cells.begin() + static_cast<ptrdiff_t>(box.end),
      [widest](const Cell& a, const Cell& b) { return a.mean[widest] < b.mean[widest]; });
  Moments left;
  size_t bestSplit = box.begin + 1;
  double bestError = std::numeric_limits<double>::infinity();
  for (size_t split = box.begin + 1; split < box.end; ++split) {
    left.Add(cells[split - 1]);
    Moments right = box.moments;
    right.weight -= left.weight;
    for (int c = 0; c < kChannels; ++c) {
      right.sum[c] -= left.sum[c];
      right.squares[c] -= left.squares[c];
    }
    const double error = left.Error() + right.Error();
    if (error < bestError) {
      bestError = error;
      bestSplit = split;
    }
  }
  return {{box.begin, bestSplit, MomentsOf(cells, box.begin, bestSplit)},
          {bestSplit, box.end, MomentsOf(cells, bestSplit, box.end)}};
}

std::vector<Point> MedianCut(std::vector<Cell>& cells, int entries) {
  std::vector<Box> boxes{{0, cells.size(), MomentsOf(cells, 0, cells.size())}};
  while (static_cast<int>(boxes.size()) < entries) {
    size_t worst = boxes.size();
    for (size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].end - boxes[i].begin < 2) continue;
      if (worst == boxes.size() || boxes[i].moments.Error() > boxes[worst].moments.Error())
        worst = i;
    }
    if (worst == boxes.size()) break;
    auto [first, second] = Split(cells, boxes[worst]);
    boxes[worst] = first;
    boxes.push_back(second);
  }
  std::vector<Point> centres;
  for (const Box& box : boxes)
    centres.push_back(box.moments.Mean());
  return centres;
}

// The nearest centre to each cell, the lower index on a tie. The centres are searched in the
// order of one channel outwards from the cell's value, stopping where that channel alone is
// farther than the best found.
class NearestCentres {
 public:
  explicit NearestCentres(const std::vector<Point>& centres) : centres_(centres) {
    Point low, high;
    low.fill(255);
    high.fill(0);
    for (const Point& centre : centres) {
      for (int c = 0; c < kChannels; ++c) {
        low[c] = std::min(low[c], centre[c]);
        high[c] = std::max(high[c], centre[c]);
      }
    }
    for (int c = 1; c < kChannels; ++c)
      if (high[c] - low[c] > high[axis_] - low[axis_]) axis_ = c;
    order_.resize(centres.size());
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(),
                     [&](size_t a, size_t b) { return centres[a][axis_] < centres[b][axis_]; });
  }

  size_t Of(const Point& point) const {
    const auto start = std::lower_bound(
        order_.begin(), order_.end(), point[axis_],
        [&](size_t centre, double value) { return centres_[centre][axis_] < value; });
    size_t best = centres_.size();
    double bestDistance = std::numeric_limits<double>::infinity();
    const auto consider = [&](size_t centre) {
      const double along = centres_[centre][axis_] - point[axis_];
      if (along * along > bestDistance) return false;
      const double distance = Distance(centres_[centre], point);
      if (distance < bestDistance || (distance == bestDistance && centre < best)) {
        bestDistance = distance;
        best = centre;
      }
      return true;
    };
    for (auto up = start; up != order_.end() && consider(*up); ++up) {
    }
    for (auto down = start; down != order_.begin() && consider(*(down - 1)); --down) {
    }
    return best;
  }

 private:
  const std::vector<Point>& centres_;
  int axis_ = 0;
  std::vector<size_t> order_;
};

// One round of k-means: each cell to its nearest centre, each centre to its cells' mean; a
// centre left without cells moves to the cell that is farthest from its own. Returns whether
// any cell changed centre.
bool MeansRound(const std::vector<Cell>& cells, std::vector<Point>& centres,
                std::vector<size_t>& assigned) {
  bool changed = false;
  {
    const NearestCentres nearest(centres);
    for (size_t i = 0; i < cells.size(); ++i) {
      const size_t centre = nearest.Of(cells[i].mean);
      changed = changed || centre != assigned[i];
      assigned[i] = centre;
    }
  }
  std::vector<Moments> moments(centres.size());
  for (size_t i = 0; i < cells.size(); ++i)
    moments[assigned[i]].Add(cells[i]);
  for (size_t c = 0; c < centres.size(); ++c) {
    if (moments[c].weight > 0) {
      centres[c] = moments[c].Mean();
      continue;
    }
    size_t farthest = 0;
    double farthestError = -1;
    for (size_t i = 0; i < cells.size(); ++i) {
      const double error = Distance(cells[i].mean, centres[assigned[i]]) * cells[i].weight;
      if (error > farthestError) {
        farthestError = error;
        farthest = i;
      }
    }
    centres[c] = cells[farthest].mean;
    assigned[farthest] = c;
    changed = true;
  }
  return changed;
}

Point ToDepth(const Point& point, const PaletteDepth& depth) {
  Point shown;
  for (int c = 0; c < kChannels; ++c)
    shown[c] = NearestShown(point[c], depth.bits[c]);
  return shown;
}

}  // namespace

uint32_t EntryColour(uint32_t colour, const PaletteDepth& depth) {
  return Packed(ToDepth(Unpacked(colour), depth));
}

Palette ChoosePalette(std::span<const CountedColour> colours, int entries,
                      const PaletteDepth& depth) {
  std::vector<uint32_t> own;
  std::unordered_set<uint32_t> seen;
  for (const CountedColour& counted : colours) {
    const uint32_t entry = EntryColour(counted.colour, depth);
    if (seen.insert(entry).second) own.push_back(entry);
    if (static_cast<int>(own.size()) > entries) break;
  }
  if (static_cast<int>(own.size()) <= entries) return {own, true};

  std::vector<Cell> cells = Cells(colours);
  std::vector<Point> centres = MedianCut(cells, entries);
  std::vector<size_t> assigned(cells.size(), centres.size());
  for (int round = 0; round < kMeansRounds && MeansRound(cells, centres, assigned); ++round) {
  }
  for (int round = 0; round < kDepthRounds; ++round) {
    for (Point& centre : centres)
      centre = ToDepth(centre, depth);
    if (!MeansRound(cells, centres, assigned)) break;
  }
  std::vector<uint32_t> palette;
  seen.clear();
  std::vector<bool> used(centres.size());
  for (const size_t centre : assigned)
    used[centre] = true;
  for (size_t c = 0; c < centres.size(); ++c) {
    const uint32_t entry = Packed(ToDepth(centres[c], depth));
    if (used[c] && seen.insert(entry).second) palette.push_back(entry);
  }
  return {palette, false};
}

}  // namespace quillark
