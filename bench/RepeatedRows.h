#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture/RowSource.h"
#include "tests/support/Xorshift.h"

namespace quillark::bench {

// A large picture that costs next to nothing to read and holds only 16 rows of noise (or of
// one colour), handed over again and again: what a stage costs on it is the stage's own time
// and memory.
class RepeatedRows final : public RowSource {
 public:
  RepeatedRows(Extent size, bool withAlpha, bool flat = false)
      : size_(size), withAlpha_(withAlpha) {
    testing::Xorshift random;
    colours_.resize(static_cast<size_t>(kRows) * size.width);
    alpha_.resize(colours_.size());
    for (size_t i = 0; i < colours_.size(); ++i) {
      const uint32_t noise = flat ? 0xFF808080 : random.Next();
      colours_[i] = noise & 0xFFFFFF;
      alpha_[i] = static_cast<uint8_t>(noise >> 24);
    }
  }

  Extent Size() const override { return size_; }
  void ReadRows(RowSink& sink) override {
    for (int y = 0; y < size_.height; ++y) {
      const size_t start = static_cast<size_t>(y % kRows) * size_.width;
      sink.TakeRow(y, colours_.data() + start, withAlpha_ ? alpha_.data() + start : nullptr);
    }
  }
  std::vector<uint32_t> FilePalette() override { return {}; }
  std::string Warning() const override { return ""; }

 private:
  static constexpr int kRows = 16;
  Extent size_;
  bool withAlpha_;
  std::vector<uint32_t> colours_;
  std::vector<uint8_t> alpha_;
};

// Takes rows and keeps one value of each, so that no work is left out.
class DiscardedRows final : public RowSink {
 public:
  void TakeRow(int, const uint32_t* colours, const uint8_t* alpha) override {
    checksum_ += colours[0] + (alpha == nullptr ? 0 : alpha[0]);
  }
  uint64_t Checksum() const { return checksum_; }

 private:
  uint64_t checksum_ = 0;
};

}  // namespace quillark::bench
