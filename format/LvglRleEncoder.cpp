#include "format/LvglRleEncoder.h"

#include <algorithm>
#include <stdexcept>

#include "format/LvglRecord.h"

namespace quillark {

LvglRleEncoder::LvglRleEncoder(int blockBytes, size_t packed, size_t encoded, DataSink& out)
    : blockBytes_(static_cast<size_t>(blockBytes)),
      repeatFrom_(blockBytes >= 2 ? 2 : 3),
      out_(out),
      block_(blockBytes_),
      run_(blockBytes_) {
  copies_.reserve(kLongest * blockBytes_);
  held_.reserve(kHeldAtOnce + kLongest * blockBytes_ + 1);
  DataUnit header[kLvglRecordHeaderBytes];
  const size_t compressed =
      encoded >= kLvglRecordHeaderBytes ? encoded - kLvglRecordHeaderBytes : 0;
  PutLvglRecordHeader(LvglMethod::Rle, compressed, packed, header);
  held_.assign(header, header + kLvglRecordHeaderBytes);
}

void LvglRleEncoder::Take(const DataUnit* units, size_t count) {
  size_t at = 0;
  // A block begun in an earlier stretch.
  while (filled_ > 0 && at < count) {
    block_[filled_++] = static_cast<uint8_t>(units[at++]);
    if (filled_ == blockBytes_) {
      TakeBlock(block_.data());
      filled_ = 0;
    }
  }
  for (; count - at >= blockBytes_; at += blockBytes_) {
    for (size_t i = 0; i < blockBytes_; ++i)
      block_[i] = static_cast<uint8_t>(units[at + i]);
    TakeBlock(block_.data());
  }
  while (at < count)
    block_[filled_++] = static_cast<uint8_t>(units[at++]);
}

void LvglRleEncoder::TakeBlock(const uint8_t* block) {
  if (runLength_ > 0 && runLength_ < kLongest &&
      std::equal(block, block + blockBytes_, run_.begin())) {
    ++runLength_;
    return;
  }
  EndRun();
  std::copy_n(block, blockBytes_, run_.begin());
  runLength_ = 1;
}

void LvglRleEncoder::EndRun() {
  if (runLength_ >= repeatFrom_) {
    EndCopies();
    Put(static_cast<uint8_t>(runLength_));
    for (const uint8_t byte : run_)
      Put(byte);
  } else {
    for (int i = 0; i < runLength_; ++i) {
      copies_.insert(copies_.end(), run_.begin(), run_.end());
      if (copies_.size() == kLongest * blockBytes_) EndCopies();
    }
  }
  runLength_ = 0;
}

void LvglRleEncoder::EndCopies() {
  if (copies_.empty()) return;
  Put(static_cast<uint8_t>(0x80 | copies_.size() / blockBytes_));
  for (const uint8_t byte : copies_)
    Put(byte);
  copies_.clear();
}

void LvglRleEncoder::HandOn() {
  out_.Take(held_.data(), held_.size());
  handedOn_ += held_.size();
  held_.clear();
}

size_t LvglRleEncoder::Finish() {
  if (filled_ != 0) throw std::logic_error("LVGL's RLE takes whole blocks");
  EndRun();
  EndCopies();
  HandOn();
  return handedOn_;
}

}  // namespace quillark
