#pragma once

#include <cstdint>

#include "format/PixelRows.h"
#include "format/PixelWord.h"
#include "format/RunLengthEncoder.h"

namespace quillark {

// Writes the rows of the table's body as they come, swapped and compressed as asked.
template <WordSink Sink>
class BodyWriter final : public PixelRows {
 public:
  BodyWriter(Sink& out, bool compressed, bool swapBytes)
      : out_(out), encoder_(out), compressed_(compressed), swapBytes_(swapBytes) {}

  void TakeRow(PixelWord* words, int count) override {
    // Exchanging the bytes keeps equal words equal and different ones different, so the runs
    // of the swapped words are those of the unswapped ones.
    if (swapBytes_) {
      for (int i = 0; i < count; ++i)
        words[i] = SwapBytes(words[i]);
    }
    if (compressed_) {
      encoder_.Encode(words, static_cast<uint32_t>(count));
      return;
    }
    out_.WriteWords(words, static_cast<size_t>(count));
    plainWords_ += static_cast<uint32_t>(count);
  }
  // Ends the body and returns its length in words.
  uint32_t Finish() { return compressed_ ? encoder_.Finish() : plainWords_; }

 private:
  Sink& out_;
  RunLengthEncoder<Sink> encoder_;
  bool compressed_;
  bool swapBytes_;
  uint32_t plainWords_ = 0;
};

}  // namespace quillark
