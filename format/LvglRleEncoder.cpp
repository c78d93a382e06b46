/*
 * Turns a stream of bytes into blocks, blocks into runs, and runs into encoded bytes that go to
 * the sink in stretches. A run that ends is either written as a repeat or added to the waiting
 * copies, which are written before any later repeat to keep the order of the data. Finish()
 * flushes these stages in the same order.
 */
#include "format/LvglRleEncoder.h"

#include <stdexcept>

#include "format/LvglRecord.h"

namespace quillark {

LvglRleEncoder::LvglRleEncoder(int blockBytes, size_t packed, size_t encoded, DataSink& out)
    : blockBytes_(static_cast<size_t>(blockBytes)),
      repeatFrom_(blockBytes >= 2 ? 2 : 3),
      out_(out),
      encoded_(encoded) {
  if (blockBytes < 1 || blockBytes > 4) throw std::logic_error("LVGL's RLE blocks of 1 to 4 bytes");
  // The header states the length without itself; in the counting pass, where `encoded` is 0, this
  // stays 0 instead of wrapping round.
  const size_t compressed =
      encoded >= kLvglRecordHeaderBytes ? encoded - kLvglRecordHeaderBytes : 0;
  PutLvglRecordHeader(LvglMethod::Rle, compressed, packed, held_.data());
  used_ = kLvglRecordHeaderBytes;
}

void LvglRleEncoder::Take(const DataUnit* units, size_t count) {
  size_t at = 0;
  // A block begun in an earlier stretch.
  while (filled_ > 0 && at < count) {
    // The first byte goes lowest: 0x11, 0x22, 0x33 make the block 0x332211.
    block_ |= static_cast<uint32_t>(units[at++]) << (8 * filled_);
    if (++filled_ == blockBytes_) {
      TakeBlock(block_);
      block_ = 0;
      filled_ = 0;
    }
  }
  for (; count - at >= blockBytes_; at += blockBytes_) {
    uint32_t block = units[at];
    for (size_t i = 1; i < blockBytes_; ++i)
      block |= static_cast<uint32_t>(units[at + i]) << (8 * i);
    TakeBlock(block);
  }
  // Fewer bytes than a block are left; they wait in block_ for the next call.
  for (; at < count; ++filled_)
    block_ |= static_cast<uint32_t>(units[at++]) << (8 * filled_);
}

void LvglRleEncoder::Repeat() {
  // The copies came before this run in the data, so they must be written first.
  EndCopies();
  held_[used_++] = static_cast<DataUnit>(runLength_);
  PutBlock(run_);
  if (used_ >= kHeldAtOnce) HandOn();
}

void LvglRleEncoder::EndCopies() {
  if (copied_ == 0) return;
  // The top bit marks copies: five blocks give 0x85.
  held_[used_++] = static_cast<DataUnit>(0x80 | copied_);
  for (int i = 0; i < copied_; ++i)
    PutBlock(copies_[i]);
  copied_ = 0;
  if (used_ >= kHeldAtOnce) HandOn();
}

void LvglRleEncoder::HandOn() {
  out_.Take(held_.data(), used_);
  handedOn_ += used_;
  used_ = 0;
}

size_t LvglRleEncoder::Finish() {
  if (filled_ != 0) throw std::logic_error("LVGL's RLE takes whole blocks");
  // Ending the run may add to the copies, so it comes before EndCopies().
  EndRun();
  runLength_ = 0;
  EndCopies();
  HandOn();
  // Zero marks the counting pass, which has nothing to compare with.
  if (encoded_ != 0 && handedOn_ != encoded_) {
    throw std::runtime_error(
        "The picture changed while it was converted: read again, its image "
        "compressed to another length");
  }
  return handedOn_;
}

}  // namespace quillark
