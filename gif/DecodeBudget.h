#pragma once

#include <cstdint>

#include "picture/Graphic.h"

namespace quillark::gif {

// What one GIF may cost, whatever its blocks claim, so that every file is decoded or refused
// within about a second and a few tens of MiB, checked as its blocks are walked, before any
// pixel is decoded. The frame limit and the pixel budget hold for the whole file, whichever of
// its frames are read.

// The most frames an animation may have.
constexpr int kMaxFrames = 65535;
// The most pixels its frames may composite: the frames times the screen's pixels (a 320 x 240
// animation of 3,495 frames, a 4096 x 4096 picture of 16); and the most pixels their images,
// whose sizes a file may give as it likes, may decode.
constexpr uint64_t kMaxPixels = uint64_t{1} << 28;
// The screen's part within the reader's area is held, 4 bytes a pixel, and a frame that is
// disposed of by restoring what was under it keeps that part of its area too: 64 MiB are a
// 4096 x 4096 screen, or a 2896 x 2896 one all of whose frames restore.
constexpr uint64_t kMaxHeldBytes = uint64_t{64} << 20;
constexpr uint64_t kHeldBytesPerPixel = 4;

// The frames and the pixels of the file so far, within the limits.
struct Cost {
  Extent screen;
  int frames = 0;
  uint64_t imagePixels = 0;
};

// Raises EGIF, saying why, when the frames walked so far cost more than the budget.
void CheckFrames(const Cost& cost);
// Raises EGIF when the screen's part within `visible`, with the largest part of a frame
// restored after it, held at once, takes more than kMaxHeldBytes.
void CheckHeld(Extent screen, Extent visible, uint64_t restoredPixels);

}  // namespace quillark::gif
