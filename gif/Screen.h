#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "picture/Graphic.h"
#include "picture/RowSink.h"

namespace quillark::gif {

// A rectangle on the logical screen, wherever a file puts it: partly or wholly off the screen.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// What a frame's colour indices draw: 0xFFBBGGRR, or 0 for the transparent index, which leaves
// the screen as it was.
using FrameColours = std::array<uint32_t, 256>;

// The part of the logical screen within the reader's area, as the frames drawn so far leave it.
// Compositing is pixel by pixel, so what lies outside that part never changes what lies in it.
// Each pixel is 0xFFBBGGRR or 0, transparent.
class Screen {
 public:
  Screen(Extent visible, uint32_t initial);

  Extent Size() const { return size_; }
  // Keeps the screen under the area, to be put back by Restore.
  void Save(const Rect& area);
  void Restore();
  // Makes the screen under the area transparent.
  void Clear(const Rect& area);
  // Draws `count` pixels from column `left` on in row y, clipped to the screen.
  void DrawRow(int y, int left, const uint8_t* indices, int count, const FrameColours& colours);
  // Hands every row to the sink from the top: each pixel's colour 0x00BBGGRR, a transparent
  // one's `background` (black for kNoBackground), and unless `withAlpha` is false its alpha.
  void ReadRows(RowSink& sink, uint32_t background, bool withAlpha);

 private:
  // The area's part on the screen; empty when none of it is.
  Rect Clipped(const Rect& area) const;

  Extent size_;
  std::vector<uint32_t> pixels_;
  Rect saved_;
  std::vector<uint32_t> savedPixels_;
  std::vector<uint32_t> rowColours_;
  std::vector<uint8_t> rowAlpha_;
};

}  // namespace quillark::gif
