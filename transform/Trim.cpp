/*
 * Finds a picture's uniform border in one pass and cuts it off. TrimmedArea feeds the rows to a
 * BorderSearch, which widens its bounds at each row that holds a differing pixel; Trimmed then
 * hands the resulting rectangle and the picture to a Crop.
 */
#include "transform/Trim.h"

#include <algorithm>
#include <climits>

#include "transform/Crop.h"

namespace quillark {
namespace {

// Finds, row by row, the smallest rectangle holding every pixel that differs from the
// top-left one.
class BorderSearch final : public RowSink {
 public:
  explicit BorderSearch(int width) : width_(width) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    // The reference pixel comes from row 0, so that row has to arrive before the others.
    if (y == 0) {
      corner_ = colours[0];
      cornerAlpha_ = alpha == nullptr ? 255 : alpha[0];
    }
    int first = 0;
    while (first < width_ && IsBorder(colours, alpha, first))
      ++first;
    // Besides skipping a row that is all border, this guarantees that the scan from the right
    // meets a differing pixel and stops before column 0 is passed.
    if (first == width_) return;
    int last = width_ - 1;
    while (IsBorder(colours, alpha, last))
      --last;
    top_ = std::min(top_, y);
    // No maximum is needed while rows arrive from top to bottom.
    bottom_ = y;
    left_ = std::min(left_, first);
    right_ = std::max(right_, last);
  }

  Rectangle Area() const {
    // right_ is still -1 when no pixel differed.
    if (right_ < 0) return {0, 0, 1, 1};
    // Both edges are inclusive: columns 3 to 7 make a width of 5.
    return {left_, top_, right_ - left_ + 1, bottom_ - top_ + 1};
  }

 private:
  bool IsBorder(const uint32_t* colours, const uint8_t* alpha, int x) const {
    const uint8_t opacity = alpha == nullptr ? 255 : alpha[x];
    if (opacity == 0 && cornerAlpha_ == 0) return true;
    return opacity == cornerAlpha_ && colours[x] == corner_;
  }

  int width_;
  uint32_t corner_ = 0;
  uint8_t cornerAlpha_ = 255;
  int top_ = INT_MAX;
  int bottom_ = -1;
  int left_ = INT_MAX;
  int right_ = -1;
};

}  // namespace

Rectangle TrimmedArea(RowSource& picture) {
  BorderSearch search(picture.Size().width);
  picture.ReadRows(search);
  return search.Area();
}

std::unique_ptr<RowSource> Trimmed(std::unique_ptr<RowSource> picture) {
  const Rectangle area = TrimmedArea(*picture);
  return std::make_unique<Crop>(std::move(picture), area);
}

}  // namespace quillark
