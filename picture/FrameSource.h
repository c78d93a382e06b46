#pragma once

#include <cstdint>
#include <string>

#include "picture/Graphic.h"
#include "picture/RowSource.h"

namespace quillark {

// A picture's frames as a conversion reads them, each a RowSource of the picture's size (its
// own colours, its alpha) with how long it shows: an animation's, or a picture of one frame.
// Frames are best read in their order: an animation's frame is composited on the ones before.
class FrameSource {
 public:
  virtual ~FrameSource() = default;

  virtual Extent Size() const = 0;
  // How many frames the file's blocks hold, found without decoding a pixel: Count() or more,
  // as damaged pixel data may end the frames sooner.
  virtual int CountWithoutDecoding() = 0;
  // How many frames there are, at least 1: every frame of the file, or those before the first
  // that is damaged, for which Warning() then says why. May decode the frames to find out.
  virtual int Count() = 0;
  // How long frame `frame` (0 to Count() - 1) shows, in milliseconds; 0 when the file says
  // nothing.
  virtual uint32_t DelayMs(int frame) = 0;
  // Frame `frame` (0 to Count() - 1), as often as asked, until the next call.
  virtual RowSource& Frame(int frame) = 0;
  // Why the frames may not be what the file meant, as a phrase for the user; empty when
  // nothing was amiss.
  virtual std::string Warning() const = 0;
};

}  // namespace quillark
