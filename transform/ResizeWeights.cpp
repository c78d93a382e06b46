/*
 * Works out, for each output pixel along one axis, which source pixels it draws on and their
 * integer weights. The constructor does all the work: it evaluates the filter over a slightly
 * generous range of source pixels, scales the values to add up to one, quantises them, trims zeros
 * from the ends and appends the rest to one shared array.
 */
#include "transform/ResizeWeights.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillark {
namespace {

double Sinc(double x) {
  // The limit at 0, where the division below would be 0 / 0.
  if (x == 0) return 1;
  x *= std::numbers::pi;
  return std::sin(x) / x;
}

double Lanczos(double x) {
  if (x <= -3 || x >= 3) return 0;
  return Sinc(x) * Sinc(x / 3);
}

double Triangle(double x) {
  x = std::fabs(x);
  return x < 1 ? 1 - x : 0;
}

// Half the width of the filter before it is widened.
double Support(Filter filter) {
  switch (filter) {
    case Filter::Lanczos:
      return 3;
    case Filter::Bilinear:
      return 1;
    default:
      return 0.5;
  }
}

}  // namespace

ResizeWeights::ResizeWeights(int source, int scaled, int first, int count, Filter filter,
                             int fractionBits) {
  const double scale = static_cast<double>(source) / scaled;
  const double widening = std::max(scale, 1.0);
  const double support = Support(filter) * widening;
  const int64_t one = int64_t{1} << fractionBits;
  // The box in halves of a scaled pixel: (centre - halfWidth, centre + halfWidth].
  const int64_t boxHalfWidth = std::max(source, scaled);
  std::vector<double> exact;
  std::vector<int32_t> quantised;
  taps_.reserve(count);
  for (int i = first; i < first + count; ++i) {
    const double centre = (i + 0.5) * scale;
    // The extra half pixel on each side guards against rounding in `centre`; a pixel taken in
    // needlessly weighs 0 and is trimmed below.
    const int low = std::max(0, static_cast<int>(std::floor(centre - support - 0.5)));
    const int high = std::min(source, static_cast<int>(std::ceil(centre + support + 0.5)));
    exact.clear();
    for (int j = low; j < high; ++j) {
      if (filter == Filter::Box) {
        // Both centres are scaled by 2 * scaled to be whole numbers. Reducing 4 to 2, pixel 0 has
        // box (0, 8] and the source centres 2, 6 and 10, so the first two count.
        const int64_t boxCentre = (2 * int64_t{i} + 1) * source;
        const int64_t pixelCentre = (2 * int64_t{j} + 1) * scaled;
        const bool inside =
            pixelCentre > boxCentre - boxHalfWidth && pixelCentre <= boxCentre + boxHalfWidth;
        exact.push_back(inside ? 1 : 0);
      } else {
        const double x = (j + 0.5 - centre) / widening;
        exact.push_back(filter == Filter::Lanczos ? Lanczos(x) : Triangle(x));
      }
    }
    double sum = 0;
    for (const double weight : exact)
      sum += weight;
    // Each weight rounded where the running total falls: each within a unit of its exact
    // value, and together exactly one.
    quantised.clear();
    double running = 0;
    double shortfall = 0;
    int64_t previous = 0;
    for (size_t k = 0; k < exact.size(); ++k) {
      const double weight = exact[k] / sum * one;
      running += weight;
      // The last total is set to `one` outright, whatever error `running` has gathered. Three
      // equal weights at 20 bits have totals 349525, 699051 and 1048576, so they become 349525,
      // 349526 and 349525.
      const int64_t total = k + 1 == exact.size() ? one : std::llround(running);
      quantised.push_back(static_cast<int32_t>(total - previous));
      shortfall += std::max(0.0, weight - quantised.back());
      previous = total;
    }
    const auto rounding = static_cast<int32_t>(one / 2 + std::ceil(255 * shortfall));
    // The taps of no weight at either end are left out.
    size_t begin = 0;
    size_t end = quantised.size();
    // Needs no bounds check: the weights add up to `one`, so at least one is not 0. Zeros between
    // other weights stay, as the taps must be consecutive pixels.
    while (quantised[begin] == 0)
      ++begin;
    while (quantised[end - 1] == 0)
      --end;
    taps_.push_back(
        {low + static_cast<int>(begin), static_cast<int>(end - begin), weights_.size(), rounding});
    weights_.insert(weights_.end(), quantised.begin() + begin, quantised.begin() + end);
    mostTaps_ = std::max(mostTaps_, static_cast<int>(end - begin));
  }
}

}  // namespace quillark
