/*
 * Resizes a picture in one streaming pass over its rows. Each source row that is needed is
 * premultiplied, resized across and stored in a ring; once the last row a result row's taps reach
 * has come, MakeRow combines the stored rows, divides the colours by alpha again and hands the row
 * on. The weights are made once in the constructor, while each ReadRows starts a new ResizePass.
 * Source rows must come in order from the top.
 */
#include "transform/Resize.h"

#include <algorithm>
#include <array>

#include "picture/Colour.h"
#include "transform/ResizePasses.h"

namespace quillark {
namespace {

// min(255, round(value * 255 / alpha)), halves up, for every alpha and value.
class Unpremultiplication {
 public:
  Unpremultiplication() {
    for (int alpha = 1; alpha < 256; ++alpha) {
      // For alpha 128, value 64 gives (32640 + 128) / 256 = 128, while 130 gives 259 and is held
      // to 255. A value can exceed its alpha where a filter has negative weights. Row 0 stays all
      // 0, as there is nothing to divide by.
      for (int value = 0; value < 256; ++value)
        table_[alpha][value] =
            static_cast<uint8_t>(std::min(255, (value * 510 + alpha) / (2 * alpha)));
    }
  }
  uint32_t Colour(uint32_t premultiplied, int alpha) const {
    const std::array<uint8_t, 256>& row = table_[alpha];
    return RGB(row[premultiplied & 255], row[premultiplied >> 8 & 255],
               row[premultiplied >> 16 & 255]);
  }

 private:
  std::array<std::array<uint8_t, 256>, 256> table_{};
};

// Built on first use and then shared by every pass.
const Unpremultiplication& Unpremultiplied() {
  static const Unpremultiplication table;
  return table;
}

// One pass of the source's rows through both passes, handing each row of the result on as
// soon as the rows its vertical taps reach have come.
class ResizePass final : public RowSink {
 public:
  ResizePass(int sourceWidth, const PairedWeights& horizontal, const ResizeWeights& vertical,
             RowSink& sink)
      : horizontal_(horizontal),
        vertical_(vertical),
        verticalPairs_(vertical, PairedWeights::Pairing::Taps),
        width_(horizontal.Count()),
        capacity_(vertical.MostTaps()),
        paired_(sourceWidth),
        ring_(static_cast<size_t>(capacity_) * width_ * 4),
        ringAlpha_(capacity_),
        rows_(capacity_),
        levels_(static_cast<size_t>(width_) * 4),
        colours_(width_),
        alpha_(width_),
        sink_(sink) {
    // Needs at least one result row, and tap ranges that move down the source with i: the first
    // and last ranges then bound the rows worth resizing.
    const int last = vertical.Count() - 1;
    neededTop_ = vertical.FirstTap(0);
    neededBottom_ = vertical.FirstTap(last) + vertical.TapCount(last);
  }

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    if (y < neededTop_ || y >= neededBottom_) return;
    // The ring has as many slots as the longest tap range, so the rows of one range do not
    // collide. With 6 slots, row 13 replaces row 7 in slot 1.
    const int slot = y % capacity_;
    paired_.Split(colours, alpha);
    paired_.ResizeAcross(horizontal_, Ring(slot));
    ringAlpha_[slot] = alpha != nullptr;
    // One source row may complete several result rows when enlarging. They must be made now,
    // before later rows overwrite the slots they use.
    while (next_ < vertical_.Count() &&
           vertical_.FirstTap(next_) + vertical_.TapCount(next_) - 1 <= y) {
      MakeRow(next_++);
    }
  }

 private:
  uint8_t* Ring(int slot) { return ring_.data() + static_cast<size_t>(slot) * width_ * 4; }

  // Row i of the result: the vertical pass over the rows its taps reach, then the colours
  // divided by their alpha again.
  void MakeRow(int i) {
    const int first = vertical_.FirstTap(i);
    const int count = vertical_.TapCount(i);
    // Alpha is decided for each result row: if none of the rows it draws on had any, the sink gets
    // null and the colours need no division, as premultiplying by 255 left them unchanged.
    bool anyAlpha = false;
    for (int k = 0; k < count; ++k) {
      // The range may wrap round the ring, so the pointers are gathered in tap order.
      const int slot = (first + k) % capacity_;
      rows_[k] = Ring(slot);
      anyAlpha = anyAlpha || ringAlpha_[slot];
    }
    ResizeDown(rows_.data(), verticalPairs_.Pairs(i), count, verticalPairs_.Rounding(i),
               levels_.size(), levels_.data());
    const Unpremultiplication& unpremultiplied = Unpremultiplied();
    for (int x = 0; x < width_; ++x) {
      const uint8_t* level = levels_.data() + 4 * x;
      const uint32_t colour = RGB(level[0], level[1], level[2]);
      alpha_[x] = level[3];
      if (!anyAlpha) {
        colours_[x] = colour;
      } else {
        colours_[x] = level[3] == 0 ? 0 : unpremultiplied.Colour(colour, level[3]);
      }
    }
    sink_.TakeRow(i, colours_.data(), anyAlpha ? alpha_.data() : nullptr);
  }

  const PairedWeights& horizontal_;
  const ResizeWeights& vertical_;
  PairedWeights verticalPairs_;
  // This and capacity_ must stay declared before the buffers, which are sized from them during
  // initialisation.
  int width_;
  int capacity_;
  int neededTop_ = 0;
  int neededBottom_ = 0;
  int next_ = 0;
  PairedRow paired_;
  std::vector<uint8_t> ring_;
  std::vector<bool> ringAlpha_;
  std::vector<const uint8_t*> rows_;
  std::vector<uint8_t> levels_;
  std::vector<uint32_t> colours_;
  std::vector<uint8_t> alpha_;
  RowSink& sink_;
};

}  // namespace

Resize::Resize(std::unique_ptr<RowSource> source, Extent scaled, Rectangle part, Filter filter)
    : source_(std::move(source)),
      sourceWidth_(source_->Size().width),
      part_(part),
      horizontal_(sourceWidth_, scaled.width, part.left, part.width, filter, kResizeFractionBits),
      vertical_(source_->Size().height, scaled.height, part.top, part.height, filter,
                kResizeFractionBits) {}

void Resize::ReadRows(RowSink& sink) {
  // The pass keeps a reference to these pairs, so they must outlive it.
  const PairedWeights pairs(horizontal_, PairedWeights::Pairing::SourcePixels);
  ResizePass pass(sourceWidth_, pairs, vertical_, sink);
  source_->ReadRows(pass);
}

}  // namespace quillark
