#pragma once

#include <cstddef>
#include <cstdint>

namespace quillark {

// A unit of a table's data as it is written out: a byte (0 to 255) of a byte array or an LVGL
// image, or a 16-bit word of an RGB565 table (a header word, a pixel or a run's count).
using DataUnit = uint16_t;

// Takes a table's data in order, a stretch at a time.
class DataSink {
 public:
  // The units stay valid only during the call.
  virtual void Take(const DataUnit* units, size_t count) = 0;

 protected:
  ~DataSink() = default;
};

// Hands every stretch to each of its sinks in turn.
class DataTee final : public DataSink {
 public:
  DataTee(DataSink& first, DataSink* second) : first_(first), second_(second) {}
  void Take(const DataUnit* units, size_t count) override {
    first_.Take(units, count);
    if (second_ != nullptr) second_->Take(units, count);
  }

 private:
  DataSink& first_;
  DataSink* second_;
};

// Counts the units it takes, and forgets them.
class DataCounter final : public DataSink {
 public:
  void Take(const DataUnit*, size_t count) override { count_ += count; }
  size_t Count() const { return count_; }

 private:
  size_t count_ = 0;
};

}  // namespace quillark
