#pragma once

#include <cstdint>

namespace quillark {

// Takes a picture's rows from the top, one at a time, as a reader decodes them.
class RowSink {
 public:
  // Row y of the part being read: its colours as 0x00BBGGRR, composited onto the background
  // where the picture has transparency, and how opaque each pixel was (0 to 255), or null when
  // the picture has no transparency. Both stay valid only during the call.
  virtual void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) = 0;

 protected:
  ~RowSink() = default;
};

}  // namespace quillark
