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
// blocks not yet handed on, 127 at most. The data must be whole blocks.
class LvglRleEncoder final : public Encoder {
 public:
  // `packed` and `encoded` are the data's length and the record's, as the first pass counted
  // them (zero in that pass).
  LvglRleEncoder(int blockBytes, size_t packed, size_t encoded, DataSink& out);

  void Take(const DataUnit* units, size_t count) override;
  size_t Finish() override;
  bool CountsFirst() const override { return true; }

 private:
  static constexpr int kLongest = 127;

  void TakeBlock(const uint8_t* block);
  void EndRun();
  void EndCopies();
  void Put(uint8_t byte) {
    held_.push_back(byte);
    if (held_.size() >= kHeldAtOnce) HandOn();
  }
  void HandOn();

  static constexpr size_t kHeldAtOnce = 4096;

  size_t blockBytes_;
  int repeatFrom_;  // the shortest run that is repeated
  DataSink& out_;
  std::vector<uint8_t> block_;  // the block being filled
  size_t filled_ = 0;
  std::vector<uint8_t> run_;  // the block that the run repeats
  int runLength_ = 0;
  std::vector<uint8_t> copies_;  // the blocks that go as they are, kLongest at most
  std::vector<DataUnit> held_;   // encoded, not handed on yet
  size_t handedOn_ = 0;
};

}  // namespace quillark
