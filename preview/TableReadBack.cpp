#include "preview/TableReadBack.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "picture/Colour.h"
#include "preview/PreviewError.h"
#include "preview/WordColour.h"

namespace quillark {
namespace {

// The most words of one compressed item: a colour, its repeat and the count.
constexpr ptrdiff_t kLongestItem = 3;

}  // namespace

TableReadBack::TableReadBack(int width, int height, bool compressed, bool swapped, RowSink& rows)
    : width_(width),
      height_(height),
      compressed_(compressed),
      swapped_(swapped),
      rows_(rows),
      row_(static_cast<size_t>(width)) {
  words_.reserve(kHeldWords);
}

void TableReadBack::Finish() {
  Read(/*last=*/true);
  if (quillark_pixels_left(&reader_) != 0 || reader_.next != reader_.end) Refuse();
}

void TableReadBack::Read(bool last) {
  if (begun_) {
    reader_.next = words_.data();
    reader_.end = words_.data() + words_.size();
  } else {
    quillark_begin(&reader_, words_.data(), static_cast<unsigned int>(words_.size()));
    // An extended table says its kind, which must be the one it was written as.
    const uint16_t format = QUILLARK_FORMAT_RGB565 |
                            (compressed_ ? QUILLARK_FORMAT_COMPRESSED : 0) |
                            (swapped_ ? QUILLARK_FORMAT_SWAPPED : 0);
    if (reader_.width != width_ || reader_.height != height_ ||
        (reader_.format != 0 && reader_.format != format)) {
      Refuse();
    }
    begun_ = true;
  }
  if (compressed_) {
    ReadRuns(last);
  } else {
    ReadPlain();
  }
  // Words beyond the picture's last pixel would be left for ever.
  if (quillark_pixels_left(&reader_) == 0 && reader_.next != reader_.end) Refuse();
  words_.erase(words_.begin(), words_.begin() + (reader_.next - words_.data()));
}

void TableReadBack::ReadRuns(bool last) {
  PixelWord colour = 0;
  while (last || reader_.end - reader_.next >= kLongestItem) {
    const PixelWord* const item = reader_.next;
    // The reader goes on past a run of no pixels to the next item, which may not be whole
    // yet; such a run shows nothing, so it is passed over here.
    if (!last && reader_.left != 0 && item[0] == item[1] && item[2] == 0) {
      reader_.next += kLongestItem;
      continue;
    }
    const uint16_t count = quillark_next_run(&reader_, &colour);
    if (count == 0) break;
    Show(colour, count);
  }
}

void TableReadBack::ReadPlain() {
  PixelWord pixel = 0;
  while (quillark_next_plain(&reader_, &pixel))
    Show(pixel, 1);
}

void TableReadBack::Show(PixelWord word, uint32_t count) {
  const uint32_t colour = WordColour(swapped_ ? SwapBytes(word) : word);
  // The reader hands out no more pixels than the picture has.
  while (count != 0) {
    const uint32_t part = std::min(count, static_cast<uint32_t>(width_ - column_));
    std::fill_n(row_.begin() + column_, part, colour);
    column_ += static_cast<int>(part);
    count -= part;
    if (column_ == width_) {
      rows_.TakeRow(y_++, row_.data(), nullptr);
      column_ = 0;
    }
  }
}

void TableReadBack::Refuse() const {
  RefuseMisread(width_, height_);
}

}  // namespace quillark
