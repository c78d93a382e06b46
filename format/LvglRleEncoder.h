#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "format/DataSink.h"
#include "format/Encoder.h"

namespace quillark {

// LVGL's run-length encoding of an image's data, in blocks of `blockBytes` bytes (a pixel's
// bytes, or one byte): a control byte c of 128 or more, then c - 128 blocks as they are; or a
// control byte c below 128, then one block that stands for c of them. Each run of equal blocks,
// cut into runs of at most 127, is repeated when it has three blocks or more, or two where a
// block has two bytes or more (which never makes the data longer than leaving the two among
// the copied blocks would); the blocks between go as they are, at most 127 behind a control
// byte.
//
// Hands on LVGL's compressed-image record (LvglRecord.h): the header, with the lengths that a
// first pass counted (CountsFirst()), then the encoding as it goes, holding no more than the
// blocks not yet handed on, 127 at most. Blocks have 1 to 4 bytes; the data must be whole
// blocks.
class LvglRleEncoder final : public Encoder {
 public:
  // `packed` and `encoded` are the data's length and the record's, as the first pass counted
  // them (zero in that pass). Finish() fails where the record comes out otherwise: the
  // picture read otherwise the second time.
  LvglRleEncoder(int blockBytes, size_t packed, size_t encoded, DataSink& out);

  void Take(const DataUnit* units, size_t count) override;
  size_t Finish() override;
  bool CountsFirst() const override { return true; }

 private:
  static constexpr int kLongest = 127;
  // Encoded bytes are handed on once this many are held; a run or copies add at most a
  // control byte and kLongest blocks to them.
  static constexpr size_t kHeldAtOnce = 4096;

  // A block is its bytes, the first in the low bits.
  void TakeBlock(uint32_t block) {
    if (block == run_ && runLength_ > 0 && runLength_ < kLongest) {
      ++runLength_;
      return;
    }
    EndRun();
    run_ = block;
    runLength_ = 1;
  }
  void EndRun() {
    if (runLength_ >= repeatFrom_) return Repeat();
    for (int i = 0; i < runLength_; ++i) {
      copies_[copied_++] = run_;
      if (copied_ == kLongest) EndCopies();
    }
  }
  void Repeat();
  void EndCopies();
  void PutBlock(uint32_t block) {
    for (size_t i = 0; i < blockBytes_; ++i)
      held_[used_++] = block >> (8 * i) & 0xFF;
  }
  void HandOn();

  size_t blockBytes_;
  int repeatFrom_;  // the shortest run that is repeated
  DataSink& out_;
  uint32_t block_ = 0;  // the block being filled, `filled_` bytes of it
  size_t filled_ = 0;
  uint32_t run_ = 0;  // the block that the run repeats
  int runLength_ = 0;
  uint32_t copies_[kLongest];  // the blocks that go as they are
  int copied_ = 0;
  // Encoded, not handed on yet.
  std::vector<DataUnit> held_ = std::vector<DataUnit>(kHeldAtOnce + 2 * (1 + 4 * kLongest));
  size_t used_ = 0;
  size_t handedOn_ = 0;
  size_t encoded_;  // as the first pass counted it
};

}  // namespace quillark
