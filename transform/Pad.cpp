/*
 * Surrounds a picture's rows with transparent margins. Pad::ReadRows sends the blank rows above,
 * lets the source push its rows through PaddedRows, which shifts them into place, then sends the
 * blank rows below. The sink therefore sees one run of ascending row numbers.
 */
#include "transform/Pad.h"

#include <algorithm>
#include <stdexcept>

namespace quillark {
namespace {

class PaddedRows final : public RowSink {
 public:
  PaddedRows(Extent canvas, Rectangle picture, RowSink& sink)
      : picture_(picture),
        colours_(canvas.width, 0),
        alpha_(canvas.width, 0),
        blankColours_(canvas.width, 0),
        blankAlpha_(canvas.width, 0),
        sink_(sink) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    // Only the picture's columns are written, so the side margins keep the zeros the constructor
    // gave them.
    std::copy(colours, colours + picture_.width, colours_.begin() + picture_.left);
    uint8_t* opacity = alpha_.data() + picture_.left;
    if (alpha == nullptr) {
      std::fill(opacity, opacity + picture_.width, 255);
    } else {
      std::copy(alpha, alpha + picture_.width, opacity);
    }
    sink_.TakeRow(picture_.top + y, colours_.data(), alpha_.data());
  }

  // A row of margin only.
  void Margin(int y) { sink_.TakeRow(y, blankColours_.data(), blankAlpha_.data()); }

 private:
  Rectangle picture_;
  std::vector<uint32_t> colours_;
  std::vector<uint8_t> alpha_;
  // Kept apart from colours_, which still holds the last picture row when the bottom margin is
  // sent.
  std::vector<uint32_t> blankColours_;
  std::vector<uint8_t> blankAlpha_;
  RowSink& sink_;
};

}  // namespace

Pad::Pad(std::unique_ptr<RowSource> source, Extent canvas, int left, int top)
    : source_(std::move(source)), canvas_(canvas) {
  const Extent size = source_->Size();
  picture_ = {left, top, size.width, size.height};
  if (left < 0 || top < 0 || left + size.width > canvas.width ||
      top + size.height > canvas.height) {
    throw std::invalid_argument("Pad: the picture does not fit the canvas");
  }
}

void Pad::ReadRows(RowSink& sink) {
  PaddedRows rows(canvas_, picture_, sink);
  for (int y = 0; y < picture_.top; ++y)
    rows.Margin(y);
  source_->ReadRows(rows);
  // With 150 picture rows at top 25 on a canvas 200 high, the margins are rows 0 to 24 and 175 to
  // 199.
  for (int y = picture_.top + picture_.height; y < canvas_.height; ++y)
    rows.Margin(y);
}

std::vector<uint32_t> Pad::FilePalette() {
  std::vector<uint32_t> palette = source_->FilePalette();
  // An empty source palette ends here too, and stays empty.
  if (std::find(palette.begin(), palette.end(), 0u) == palette.end()) return {};
  return palette;
}

}  // namespace quillark
