/*
 * Composites frames onto one row-major buffer of pixels, where 0 means transparent, and reads the
 * result out row by row. Saving, clearing and drawing first clip to the buffer through Clipped, so
 * rectangles may lie partly or wholly outside it. Restore puts back what the latest Save copied,
 * so Save has to run before the drawing that is to be undone.
 */
#include "gif/Screen.h"

#include <algorithm>
#include <cstddef>

#include "picture/Colour.h"

namespace quillark::gif {

Screen::Screen(Extent visible, uint32_t initial)
    : size_(visible),
      pixels_(static_cast<size_t>(visible.width) * visible.height, initial),
      rowColours_(static_cast<size_t>(visible.width)),
      rowAlpha_(static_cast<size_t>(visible.width)) {}

Rect Screen::Clipped(const Rect& area) const {
  // The sums are 64-bit because left plus width can exceed an int. On a screen 100 wide, left -5
  // and width 20 give 0 to 15, so a width of 15.
  const int64_t left = std::max(area.left, 0);
  const int64_t top = std::max(area.top, 0);
  const int64_t right = std::min<int64_t>(int64_t{area.left} + area.width, size_.width);
  const int64_t bottom = std::min<int64_t>(int64_t{area.top} + area.height, size_.height);
  if (right <= left || bottom <= top) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

void Screen::Save(const Rect& area) {
  saved_ = Clipped(area);
  savedPixels_.resize(static_cast<size_t>(saved_.width) * saved_.height);
  for (int y = 0; y < saved_.height; ++y) {
    const auto from =
        pixels_.begin() + static_cast<ptrdiff_t>(saved_.top + y) * size_.width + saved_.left;
    std::copy_n(from, saved_.width,
                savedPixels_.begin() + static_cast<ptrdiff_t>(y) * saved_.width);
  }
}

void Screen::Restore() {
  for (int y = 0; y < saved_.height; ++y) {
    std::copy_n(
        savedPixels_.begin() + static_cast<ptrdiff_t>(y) * saved_.width, saved_.width,
        pixels_.begin() + static_cast<ptrdiff_t>(saved_.top + y) * size_.width + saved_.left);
  }
}

void Screen::Clear(const Rect& area) {
  const Rect part = Clipped(area);
  for (int y = 0; y < part.height; ++y) {
    std::fill_n(pixels_.begin() + static_cast<ptrdiff_t>(part.top + y) * size_.width + part.left,
                part.width, 0u);
  }
}

void Screen::DrawRow(int y, int left, const uint8_t* indices, int count,
                     const FrameColours& colours) {
  const Rect part = Clipped({left, y, count, 1});
  // A row off the screen clips to width 0, so this returns before y indexes the buffer.
  if (part.width == 0) return;
  uint32_t* row = &pixels_[static_cast<size_t>(y) * size_.width];
  // Skips the indices cut off at the left: with left -3 the first one drawn is indices[3].
  const uint8_t* from = indices + (part.left - left);
  for (int x = 0; x < part.width; ++x) {
    const uint32_t colour = colours[from[x]];
    if (colour != 0) row[part.left + x] = colour;
  }
}

void Screen::ReadRows(RowSink& sink, uint32_t background, bool withAlpha) {
  const uint32_t clear = background == kNoBackground ? kBlack : background;
  for (int y = 0; y < size_.height; ++y) {
    const uint32_t* row = &pixels_[static_cast<size_t>(y) * size_.width];
    for (int x = 0; x < size_.width; ++x) {
      // Opaque black is 0xFF000000, so it is not taken for transparent.
      const bool opaque = row[x] != 0;
      rowColours_[x] = opaque ? row[x] & 0x00FFFFFF : clear;
      rowAlpha_[x] = opaque ? 255 : 0;
    }
    // The next row overwrites both buffers.
    sink.TakeRow(y, rowColours_.data(), withAlpha ? rowAlpha_.data() : nullptr);
  }
}

}  // namespace quillark::gif
