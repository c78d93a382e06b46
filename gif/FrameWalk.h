#pragma once

#include <cstdint>
#include <vector>

#include "gif/AnimationScan.h"
#include "gif/GifInput.h"
#include "gif/Screen.h"
#include "io/FileStream.h"

namespace quillark::gif {

// Decodes a GIF file's frames from its start, one after another, each composited onto the
// screen as the one before it was disposed of; without a screen, decodes and checks them only.
class FrameWalk {
 public:
  FrameWalk(TFileStream& stream, Screen* screen);

  // Decodes the next frame. Raises EGIF when its blocks or its pixel data are damaged or one of
  // its pixels has a colour index past its colour table; the screen may then hold part of it.
  void Next();
  // How many frames were decoded.
  int Frames() const { return frames_; }

 private:
  // Raises EGIF for the first of the frame's `count` indices that is neither within its table
  // of `entries` colours nor the transparent one.
  void CheckIndices(const uint8_t* indices, int count, size_t entries, int transparent) const;

  GifInput input_;
  Screen* screen_;
  int frames_ = 0;
  // The frame before the next one, to be disposed of.
  Rect previous_;
  int previousDisposal_ = 0;
  std::vector<uint8_t> line_;
};

}  // namespace quillark::gif
