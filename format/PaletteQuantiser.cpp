#include "format/PaletteQuantiser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_set>

#include "format/NearestEntry.h"

namespace quillark {
namespace {

constexpr int kChannels = 4;  // red, green, blue, alpha
// Enough rounds for k-means to settle on photographs; it stops earlier once nothing moves or
// it gains little.
constexpr int kMeansRounds = 40;
constexpr int kDepthRounds = 12;
// k-means stops early once a round lowers the error by less than this part of it.
constexpr double kSettled = 1e-4;
// Palettes of up to kSwapEntries entries start twice, refine k-means by up to kHartiganPasses,
// and try up to kSwaps moves of an entry out of where k-means settled, up to kSwapTargets in a
// row that do not lower the error.
constexpr int kSwapEntries = 16;
constexpr int kSwaps = 12;
constexpr int kSwapTargets = 4;
constexpr int kHartiganPasses = 10;

// A colour as it shows over black, and its alpha: red, green and blue each times alpha / 255.
// Opaque colours are their own values, alpha 255.
using Point = std::array<double, kChannels>;

double Distance(const Point& a, const Point& b) {
  double sum = 0;
  for (int c = 0; c < kChannels; ++c)
    sum += (a[c] - b[c]) * (a[c] - b[c]);
  return sum;
}

// A census cell at the mean of its pixels. As long as a cell's pixels take one entry, the
// error to any entry is the error to the cell's mean plus a part that no entry changes, so
// k-means over cells chooses as it would over pixels, in far fewer steps.
struct Cell {
  Point mean;
  double weight;
};

std::vector<Cell> CellsOf(const ColourCensus& census) {
  std::vector<Cell> cells;
  cells.reserve(census.Cells().size());
  for (const ColourCell& counted : census.Cells()) {
    Cell cell{{}, static_cast<double>(counted.pixels)};
    for (int c = 0; c < kChannels; ++c)
      cell.mean[c] = static_cast<double>(counted.premultiplied[c]) / (255.0 * cell.weight);
    cells.push_back(cell);
  }
  return cells;
}

// The entry of the depth nearest to a point: its alpha the nearest the depth shows, then each
// colour channel the nearest to the point's divided by that alpha; alpha 0 is transparent
// black.
uint32_t EntryAt(const Point& point, const PaletteDepth& depth) {
  const int alpha =
      WidenedLevel(NearestLevel(std::clamp(point[3], 0.0, 255.0), depth.bits[3]), depth.bits[3]);
  if (alpha == 0) return 0;
  uint32_t entry = static_cast<uint32_t>(alpha) << 24;
  for (int c = 0; c < 3; ++c) {
    const double value = std::clamp(point[c] * 255.0 / alpha, 0.0, 255.0);
    entry |= static_cast<uint32_t>(WidenedLevel(NearestLevel(value, depth.bits[c]), depth.bits[c]))
             << (8 * c);
  }
  return entry;
}

Point PointOf(uint32_t entry) {
  const double alpha = entry >> 24;
  return {(entry & 0xFF) * alpha / 255.0, (entry >> 8 & 0xFF) * alpha / 255.0,
          (entry >> 16 & 0xFF) * alpha / 255.0, alpha};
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

std::vector<Point> MedianCut(std::vector<Cell> cells, int entries) {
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

// The nearest centre to a point, the lower index on a tie, the squared distance to it and one
// that no other centre is nearer than (or that of the next nearest). The centres are searched in
// the order of one channel outwards from the point's value, stopping where that channel alone is
// farther than the nearest.
class NearestCentres {
 public:
  struct Found {
    size_t centre;
    double distance, next;  // squared: to the nearest, and at most to any other
  };

  explicit NearestCentres(const std::vector<Point>& centres) : centres_(centres) {
    Point low, high;
    low.fill(std::numeric_limits<double>::infinity());
    high.fill(-std::numeric_limits<double>::infinity());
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
    for (const size_t centre : order_)
      along_.push_back(centres[centre][axis_]);
  }

  // With `nextExactly`, next is the distance to the next nearest centre.
  Found Of(const Point& point, bool nextExactly = false) const {
    const size_t start = static_cast<size_t>(
        std::lower_bound(along_.begin(), along_.end(), point[axis_]) - along_.begin());
    constexpr double kFar = std::numeric_limits<double>::infinity();
    Found found{centres_.size(), kFar, kFar};
    // The centres left unmeasured are at least as far as the first on each side that the
    // axis alone put beyond the nearest.
    double unmeasured = kFar;
    const auto consider = [&](size_t place) {
      const double along = along_[place] - point[axis_];
      if (along * along > (nextExactly ? found.next : found.distance)) {
        unmeasured = std::min(unmeasured, along * along);
        return false;
      }
      const size_t centre = order_[place];
      const double distance = Distance(centres_[centre], point);
      if (distance < found.distance || (distance == found.distance && centre < found.centre)) {
        found.next = found.distance;
        found.distance = distance;
        found.centre = centre;
      } else if (distance < found.next) {
        found.next = distance;
      }
      return true;
    };
    for (size_t up = start; up < along_.size() && consider(up); ++up) {
    }
    for (size_t down = start; down > 0 && consider(down - 1); --down) {
    }
    found.next = std::min(found.next, unmeasured);
    return found;
  }

 private:
  const std::vector<Point>& centres_;
  int axis_ = 0;
  std::vector<size_t> order_;
  std::vector<double> along_;  // each centre of order_'s value on the axis
};

// k-means over the cells. Each cell keeps an upper bound on its distance to its centre and a
// lower bound on that to any other, which grow and shrink by how far the centres move: a cell
// whose bounds (or half the distance from its centre to the nearest other) show that no other
// centre can be nearer keeps its centre unmeasured, so rounds after the first few touch few
// cells.
class Means {
 public:
  Means(const std::vector<Cell>& cells, std::vector<Point>& centres)
      : cells_(cells),
        centres_(centres),
        placed_(centres),
        assigned_(cells.size(), centres.size()),
        upper_(cells.size(), 0),
        lower_(cells.size(), 0) {}

  const std::vector<size_t>& Assigned() const { return assigned_; }
  // Whether the last round lowered the error by less than kSettled of it.
  bool Settled() const { return settled_; }

  // Each cell to its nearest centre (the lower index on a tie, where its bounds leave a doubt),
  // then each centre to the mean of its cells; a centre left without cells moves to the cell
  // that is farthest from its own. Returns whether any cell changed centre.
  bool Round() {
    bool changed = Assign();
    std::vector<Moments> moments(centres_.size());
    for (size_t i = 0; i < cells_.size(); ++i)
      moments[assigned_[i]].Add(cells_[i]);
    const double error = std::accumulate(
        moments.begin(), moments.end(), 0.0,
        [](double sum, const Moments& m) { return m.weight > 0 ? sum + m.Error() : sum; });
    settled_ = error >= error_ * (1 - kSettled);
    error_ = error;
    for (size_t c = 0; c < centres_.size(); ++c) {
      if (moments[c].weight > 0) {
        centres_[c] = moments[c].Mean();
        continue;
      }
      size_t farthest = 0;
      double farthestError = -1;
      for (size_t i = 0; i < cells_.size(); ++i) {
        const double error = Distance(cells_[i].mean, centres_[assigned_[i]]) * cells_[i].weight;
        if (error > farthestError) {
          farthestError = error;
          farthest = i;
        }
      }
      centres_[c] = cells_[farthest].mean;
      assigned_[farthest] = c;
      upper_[farthest] = lower_[farthest] = 0;
      changed = true;
    }
    return changed;
  }

 private:
  bool Assign() {
    const size_t k = centres_.size();
    // How far each centre moved since the cells were last assigned, and the two largest.
    std::vector<double> moved(k);
    double most = 0, second = 0;
    size_t farthestMoved = k;
    for (size_t c = 0; c < k; ++c) {
      moved[c] = std::sqrt(Distance(centres_[c], placed_[c]));
      if (moved[c] > most) {
        second = most;
        most = moved[c];
        farthestMoved = c;
      } else if (moved[c] > second) {
        second = moved[c];
      }
    }
    placed_ = centres_;
    // Half the distance from each centre to its nearest other: a cell nearer than that to its
    // centre is nearer to it than to any other.
    const NearestCentres nearest(centres_);
    std::vector<double> half(k);
    for (size_t c = 0; c < k; ++c)
      half[c] = std::sqrt(nearest.Of(centres_[c], true).next) / 2;
    bool changed = false;
    for (size_t i = 0; i < cells_.size(); ++i) {
      size_t& centre = assigned_[i];
      if (centre < k) {
        upper_[i] += moved[centre];
        lower_[i] -= centre == farthestMoved ? second : most;
        const double bound = std::max(lower_[i], half[centre]);
        if (upper_[i] <= bound) continue;
        upper_[i] = std::sqrt(Distance(cells_[i].mean, centres_[centre]));
        if (upper_[i] <= bound) continue;
      }
      const NearestCentres::Found found = nearest.Of(cells_[i].mean);
      changed = changed || found.centre != centre;
      centre = found.centre;
      upper_[i] = std::sqrt(found.distance);
      lower_[i] = std::sqrt(found.next);
    }
    return changed;
  }

  const std::vector<Cell>& cells_;
  std::vector<Point>& centres_;
  std::vector<Point> placed_;  // the centres as the cells were last assigned to them
  std::vector<size_t> assigned_;
  std::vector<double> upper_, lower_;
  double error_ = std::numeric_limits<double>::infinity();
  bool settled_ = false;
};

// Hartigan's refinement of a settled k-means: a cell moves to another centre when that lowers
// the error counting how both means shift, a step that k-means' rounds never take once each
// cell is nearest to its own centre. Up to kHartiganPasses over the cells.
void Hartigan(const std::vector<Cell>& cells, std::vector<Point>& centres) {
  const NearestCentres nearest(centres);
  std::vector<size_t> assigned;
  std::vector<Moments> moments(centres.size());
  for (const Cell& cell : cells) {
    assigned.push_back(nearest.Of(cell.mean).centre);
    moments[assigned.back()].Add(cell);
  }
  std::vector<double> weight(centres.size());
  for (size_t c = 0; c < centres.size(); ++c) {
    weight[c] = moments[c].weight;
    if (weight[c] > 0) centres[c] = moments[c].Mean();
  }
  for (int pass = 0; pass < kHartiganPasses; ++pass) {
    bool moved = false;
    for (size_t i = 0; i < cells.size(); ++i) {
      const Cell& cell = cells[i];
      const size_t from = assigned[i];
      if (weight[from] <= cell.weight) continue;
      size_t to = from;
      double best = cell.weight * weight[from] / (weight[from] - cell.weight) *
                    Distance(cell.mean, centres[from]);
      for (size_t c = 0; c < centres.size(); ++c) {
        if (c == from) continue;
        const double cost =
            cell.weight * weight[c] / (weight[c] + cell.weight) * Distance(cell.mean, centres[c]);
        if (cost < best) {
          best = cost;
          to = c;
        }
      }
      if (to == from) continue;
      for (int ch = 0; ch < kChannels; ++ch) {
        centres[from][ch] = (centres[from][ch] * weight[from] - cell.mean[ch] * cell.weight) /
                            (weight[from] - cell.weight);
        centres[to][ch] = (centres[to][ch] * weight[to] + cell.mean[ch] * cell.weight) /
                          (weight[to] + cell.weight);
      }
      weight[from] -= cell.weight;
      weight[to] += cell.weight;
      assigned[i] = to;
      moved = true;
    }
    if (!moved) break;
  }
}

// k-means from the centres until no cell changes centre, then among the values of the depth;
// leaves the centres at values of the depth and returns the cells' error (by their pixels) to
// their nearest centres.
double Settle(const std::vector<Cell>& cells, std::vector<Point>& centres,
              const PaletteDepth& depth) {
  {
    Means means(cells, centres);
    for (int round = 0; round < kMeansRounds && means.Round() && !means.Settled(); ++round) {
    }
  }
  if (centres.size() <= kSwapEntries) Hartigan(cells, centres);
  Means means(cells, centres);
  for (int round = 0; round < kDepthRounds; ++round) {
    for (Point& centre : centres)
      centre = PointOf(EntryAt(centre, depth));
    if (!means.Round() || means.Settled()) break;
  }
  for (Point& centre : centres)
    centre = PointOf(EntryAt(centre, depth));
  const NearestCentres nearest(centres);
  double error = 0;
  for (const Cell& cell : cells)
    error += nearest.Of(cell.mean).distance * cell.weight;
  return error;
}

// Centres grown one at a time: the cluster of the largest error splits across its widest
// channel, a spread either side of its mean, and k-means settles before the next split.
std::vector<Point> GrownCentres(const std::vector<Cell>& cells, int entries) {
  std::vector<Point> centres{MomentsOf(cells, 0, cells.size()).Mean()};
  while (static_cast<int>(centres.size()) < entries) {
    const NearestCentres nearest(centres);
    std::vector<Moments> moments(centres.size());
    for (const Cell& cell : cells)
      moments[nearest.Of(cell.mean).centre].Add(cell);
    size_t worst = 0;
    for (size_t c = 1; c < centres.size(); ++c)
      if (moments[c].Error() > moments[worst].Error()) worst = c;
    if (moments[worst].weight <= 0 || moments[worst].Error() <= 0) break;
    int widest = 0;
    for (int c = 1; c < kChannels; ++c)
      if (moments[worst].Error(c) > moments[worst].Error(widest)) widest = c;
    const double spread = std::sqrt(moments[worst].Error(widest) / moments[worst].weight);
    centres[worst] = moments[worst].Mean();
    centres.push_back(centres[worst]);
    centres[worst][widest] -= spread;
    centres.back()[widest] += spread;
    Means means(cells, centres);
    for (int round = 0; round < kMeansRounds && means.Round(); ++round) {
    }
  }
  return centres;
}

// Moves the centre whose cells lose least by going to their next nearest centre: to the cell of
// the `target`-th largest error (0 the largest) among the others' cells, or for the last
// target to split the cluster of the largest error across its widest channel. Returns whether
// there was such a move.
bool MoveCheapestEntry(const std::vector<Cell>& cells, std::vector<Point>& centres, int target) {
  const NearestCentres nearest(centres);
  std::vector<double> loss(centres.size());
  std::vector<std::pair<double, size_t>> errors;
  std::vector<size_t> assigned;
  for (size_t i = 0; i < cells.size(); ++i) {
    const NearestCentres::Found found = nearest.Of(cells[i].mean, true);
    loss[found.centre] += (found.next - found.distance) * cells[i].weight;
    errors.emplace_back(found.distance * cells[i].weight, i);
    assigned.push_back(found.centre);
  }
  const size_t cheapest =
      static_cast<size_t>(std::min_element(loss.begin(), loss.end()) - loss.begin());
  std::erase_if(errors, [&](const auto& error) { return assigned[error.second] == cheapest; });
  if (target == kSwapTargets - 1) {
    // The last try splits the cluster of the largest error across its widest channel.
    std::vector<Moments> moments(centres.size());
    for (size_t i = 0; i < cells.size(); ++i)
      moments[assigned[i]].Add(cells[i]);
    size_t worst = 0;
    for (size_t c = 0; c < centres.size(); ++c)
      if (c != cheapest && (worst == cheapest || moments[c].Error() > moments[worst].Error()))
        worst = c;
    if (moments[worst].weight <= 0 || moments[worst].Error() <= 0) return false;
    int widest = 0;
    for (int c = 1; c < kChannels; ++c)
      if (moments[worst].Error(c) > moments[worst].Error(widest)) widest = c;
    const double spread = std::sqrt(moments[worst].Error(widest) / moments[worst].weight);
    centres[worst] = centres[cheapest] = moments[worst].Mean();
    centres[worst][widest] -= spread;
    centres[cheapest][widest] += spread;
    return true;
  }
  if (static_cast<size_t>(target) >= errors.size()) return false;
  std::nth_element(errors.begin(), errors.begin() + target, errors.end(),
                   [](const auto& a, const auto& b) {
                     return a.first > b.first || (a.first == b.first && a.second < b.second);
                   });
  if (errors[static_cast<size_t>(target)].first <= 0) return false;
  centres[cheapest] = cells[errors[static_cast<size_t>(target)].second].mean;
  return true;
}

std::array<int, 4> ValuesOf(uint32_t colour) {
  return {static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
          static_cast<int>(colour >> 16 & 0xFF), static_cast<int>(colour >> 24)};
}

// How many of the cells nearest to an entry that no pixel is sure to take are tried as its
// new colour.
constexpr size_t kMoveCandidates = 16;

// Makes every entry the nearest of some cell's sample, a colour the picture shows, and adds
// entries while there are fewer than `wanted`. An entry that no sample takes moves to the
// colour, as the depth shows it, of one of the cells nearest to it (of the kMoveCandidates
// nearest, the one that leaves those cells the least error) whose sample would take it; one
// that no cell is nearest to, and each one missing, becomes the colour of the cell farthest
// from its entry (by its pixels) among those whose colour is no entry yet. An entry left
// unused when every cell's colour is an entry is dropped: each pixel is nearer to its own.
void MakeEveryEntryUsed(const ColourCensus& census, const std::vector<Cell>& cells, size_t wanted,
                        std::vector<uint32_t>& palette) {
  const PaletteDepth& depth = census.Depth();
  const auto colourOf = [&](size_t cell) {
    return EntryColour(census.Cells()[cell].samples[0], depth);
  };
  for (size_t round = 0; round <= wanted; ++round) {
    NearestEntry nearest(palette, census.WithAlpha());
    std::vector<bool> used(palette.size());
    const size_t missing = wanted > palette.size() ? wanted - palette.size() : 0;
    // Mostly every entry is some sample's long before the last cell.
    size_t unused = palette.size();
    for (size_t i = 0; i < cells.size() && (unused > 0 || missing > 0); ++i) {
      const ColourCell& cell = census.Cells()[i];
      for (uint32_t k = 0; k < cell.sampled; ++k) {
        const size_t entry = nearest.Of(ValuesOf(cell.samples[k]));
        if (!used[entry]) --unused;
        used[entry] = true;
      }
    }
    if (unused == 0 && missing == 0) return;
    // Whether a cell's sample would take the cell's own colour as a new entry: it is nearer to
    // it than to every entry (it may lie halfway between two colours of the depth).
    std::vector<bool> takesOwn(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
      const ColourCell& cell = census.Cells()[i];
      for (uint32_t k = 0; k < cell.sampled && !takesOwn[i]; ++k) {
        const std::array<int, 4> sample = ValuesOf(cell.samples[k]);
        const size_t entry = nearest.Of(sample);
        takesOwn[i] = nearest.Distance(sample, ValuesOf(colourOf(i))) <
                      nearest.Distance(sample, ValuesOf(palette[entry]));
      }
    }

    std::vector<Point> points;
    for (const uint32_t entry : palette)
      points.push_back(PointOf(entry));
    const NearestCentres nearestPoint(points);
    std::vector<std::vector<size_t>> clusters(palette.size());
    std::vector<std::pair<double, size_t>> farthest;  // the cells' errors, by their pixels
    std::unordered_set<uint32_t> entries(palette.begin(), palette.end());
    for (size_t i = 0; i < cells.size(); ++i) {
      const size_t entry = nearestPoint.Of(cells[i].mean).centre;
      clusters[entry].push_back(i);
      if (takesOwn[i] && !entries.contains(colourOf(i)))
        farthest.emplace_back(Distance(cells[i].mean, points[entry]) * cells[i].weight, i);
    }
    std::stable_sort(farthest.begin(), farthest.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    size_t next = 0;
    const auto farthestColour = [&]() -> std::optional<uint32_t> {
      while (next < farthest.size()) {
        const uint32_t colour = colourOf(farthest[next++].second);
        if (entries.insert(colour).second) return colour;
      }
      return std::nullopt;
    };
    bool moved = false;
    for (size_t e = 0; e < palette.size(); ++e) {
      if (used[e]) continue;
      std::vector<size_t>& cluster = clusters[e];
      std::optional<uint32_t> colour;
      if (cluster.empty()) {
        colour = farthestColour();
      } else {
        const size_t tried = std::min(kMoveCandidates, cluster.size());
        std::partial_sort(cluster.begin(), cluster.begin() + static_cast<ptrdiff_t>(tried),
                          cluster.end(), [&](size_t a, size_t b) {
                            return Distance(cells[a].mean, points[e]) <
                                   Distance(cells[b].mean, points[e]);
                          });
        double bestError = std::numeric_limits<double>::infinity();
        for (size_t k = 0; k < tried; ++k) {
          const uint32_t candidate = colourOf(cluster[k]);
          if (!takesOwn[cluster[k]] || entries.contains(candidate)) continue;
          const Point at = PointOf(candidate);
          double error = 0;
          for (const size_t i : cluster)
            error += Distance(cells[i].mean, at) * cells[i].weight;
          if (error < bestError) {
            bestError = error;
            colour = candidate;
          }
        }
        if (!colour) colour = farthestColour();
        if (colour) entries.insert(*colour);
      }
      if (colour) {
        palette[e] = *colour;
        moved = true;
      }
    }
    for (size_t i = 0; i < missing; ++i) {
      if (const auto colour = farthestColour()) {
        palette.push_back(*colour);
        moved = true;
      }
    }
    if (!moved) {
      // Every cell's own colour is an entry, so no pixel is nearer an entry that none takes.
      for (size_t e = palette.size(); e-- > 0;)
        if (e < used.size() && !used[e]) palette.erase(palette.begin() + static_cast<ptrdiff_t>(e));
      return;
    }
  }
}

}  // namespace

Palette ChoosePalette(const ColourCensus& census, int entries) {
  const PaletteDepth& depth = census.Depth();
  const std::vector<ColourCell>& counted = census.Cells();
  if (census.Exact() && counted.size() <= static_cast<size_t>(entries)) {
    std::vector<uint32_t> own;
    for (const ColourCell& cell : counted)
      own.push_back(EntryColour(cell.samples[0], depth));
    return {own, true};
  }

  const std::vector<Cell> cells = CellsOf(census);
  std::vector<Point> centres = MedianCut(cells, entries);
  double error = Settle(cells, centres, depth);
  if (entries <= kSwapEntries) {
    std::vector<Point> grown = GrownCentres(cells, entries);
    if (const double grownError = Settle(cells, grown, depth); grownError < error) {
      centres = std::move(grown);
      error = grownError;
    }
  }
  // Escapes from where k-means settled: the entry whose cells lose least by going to their next
  // nearest moves to the cell of the largest error, and k-means settles again; kept while the
  // error falls.
  const int swaps = entries <= kSwapEntries ? kSwaps : 0;
  for (int swap = 0, target = 0; swap < swaps && target < kSwapTargets; ++swap) {
    std::vector<Point> moved = centres;
    if (!MoveCheapestEntry(cells, moved, target)) break;
    const double movedError = Settle(cells, moved, depth);
    if (movedError < error) {
      centres = std::move(moved);
      error = movedError;
      target = 0;
    } else {
      ++target;
    }
  }
  std::vector<uint32_t> palette;
  std::unordered_set<uint32_t> seen;
  for (const Point& centre : centres) {
    const uint32_t entry = EntryAt(centre, depth);
    if (seen.insert(entry).second) palette.push_back(entry);
  }
  // A census that grew its cells holds more distinct colours than it has cells.
  const size_t distinct = census.Exact() ? counted.size() : std::numeric_limits<size_t>::max();
  MakeEveryEntryUsed(census, cells, std::min<size_t>(entries, distinct), palette);
  return {palette, false};
}

}  // namespace quillark
