#pragma once

#include <concepts>
#include <cstdint>

#include "table/PixelWord.h"
#include "table/TableLayout.h"

namespace quillark {

// Where a table's words go, one by one.
template <typename Sink>
concept WordSink = requires(Sink& sink, PixelWord word) {
  sink.WriteWord(word);
};

// Writes pixels as a run-length stream: a pixel that differs from the next is written once; a
// stretch of n >= 2 equal pixels v is written v, v, n. A stretch longer than kMaxRunLength is
// written as runs of kMaxRunLength and then the rest, a rest of one pixel as a single v. The
// pixels come in pieces (a table's rows); runs go on from one piece to the next.
template <WordSink Sink>
class RunLengthEncoder {
 public:
  explicit RunLengthEncoder(Sink& out) : out_(out) {}

  void Encode(const PixelWord* pixels, uint32_t count) {
    uint32_t position = 0;
    if (length_ > 0) {
      while (position < count && pixels[position] == colour_)
        ++position;
      length_ += position;
      if (position == count) return;
      EndRun();
    }
    while (position < count) {
      const uint32_t start = position;
      colour_ = pixels[position];
      while (++position < count && pixels[position] == colour_) {
      }
      length_ = position - start;
      // The last run may go on in the next piece.
      if (position < count) EndRun();
    }
  }
  // Writes the last run and returns the number of words written in all.
  uint32_t Finish() {
    if (length_ > 0) EndRun();
    return written_;
  }

 private:
  void EndRun() {
    while (length_ > kMaxRunLength) {
      WriteRun(kMaxRunLength);
      length_ -= kMaxRunLength;
    }
    if (length_ == 1) {
      out_.WriteWord(colour_);
      written_ += 1;
    } else if (length_ > 1) {
      WriteRun(length_);
    }
    length_ = 0;
  }
  void WriteRun(uint32_t length) {
    out_.WriteWord(colour_);
    out_.WriteWord(colour_);
    out_.WriteWord(static_cast<PixelWord>(length));
    written_ += 3;
  }

  Sink& out_;
  PixelWord colour_ = 0;
  uint32_t length_ = 0;  // of the run not yet written; never more than a table's pixels
  uint32_t written_ = 0;
};

}  // namespace quillark
