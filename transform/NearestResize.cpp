/*
 * Scales by copying pixels: two tables made once in the constructor name the source column and row
 * behind each result column and row. Each ReadRows starts a fresh NearestRows, which walks the row
 * table as the source's rows come, so it needs them in order from the top.
 */
#include "transform/NearestResize.h"

namespace quillark {
namespace {

// floor((i + 0.5) * source / scaled) for i = first .. first + count - 1, exactly.
std::vector<int> NearestPixels(int source, int scaled, int first, int count) {
  std::vector<int> pixels(count);
  for (int i = 0; i < count; ++i) {
    // Source 3 scaled to 5 gives 0, 0, 1, 2, 2. The entries do not decrease, so TakeRow can follow
    // the row table with a single index.
    pixels[i] = static_cast<int>((2 * int64_t{first + i} + 1) * source / (2 * int64_t{scaled}));
  }
  return pixels;
}

class NearestRows final : public RowSink {
 public:
  NearestRows(const std::vector<int>& columns, const std::vector<int>& rows, RowSink& sink)
      : columns_(columns),
        rows_(rows),
        colours_(columns.size()),
        alpha_(columns.size()),
        sink_(sink) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    // The rows of the result copying earlier rows were made as those came.
    if (next_ >= rows_.size() || rows_[next_] != y) return;
    for (size_t x = 0; x < columns_.size(); ++x)
      colours_[x] = colours[columns_[x]];
    if (alpha != nullptr) {
      for (size_t x = 0; x < columns_.size(); ++x)
        alpha_[x] = alpha[columns_[x]];
    }
    // When enlarging, one source row fills several result rows, all handed on from the same
    // buffers.
    for (; next_ < rows_.size() && rows_[next_] == y; ++next_)
      sink_.TakeRow(static_cast<int>(next_), colours_.data(),
                    alpha == nullptr ? nullptr : alpha_.data());
  }

 private:
  const std::vector<int>& columns_;
  const std::vector<int>& rows_;
  std::vector<uint32_t> colours_;
  std::vector<uint8_t> alpha_;
  size_t next_ = 0;
  RowSink& sink_;
};

}  // namespace

// The tables read source_, declared before them, because the parameter is empty once moved from.
NearestResize::NearestResize(std::unique_ptr<RowSource> source, Extent scaled, Rectangle part)
    : source_(std::move(source)),
      part_(part),
      columns_(NearestPixels(source_->Size().width, scaled.width, part.left, part.width)),
      rows_(NearestPixels(source_->Size().height, scaled.height, part.top, part.height)) {}

void NearestResize::ReadRows(RowSink& sink) {
  NearestRows rows(columns_, rows_, sink);
  source_->ReadRows(rows);
}

}  // namespace quillark
