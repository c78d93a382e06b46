#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "format/DataSink.h"
#include "format/Packer.h"

namespace quillark {

// Lays each pixel out as kBytes bytes, which `Put` makes of its value and its opacity (255
// where the picture has no transparency).
using PutPixel = void (*)(uint32_t value, uint8_t alpha, DataUnit* bytes);

template <int kBytes, PutPixel Put>
class PixelBytesPacker final : public Packer {
 public:
  explicit PixelBytesPacker(int width) : units_(static_cast<size_t>(width) * kBytes) {}

  void Pack(int, const uint32_t* values, const uint8_t* alpha, DataSink& out) override {
    const size_t width = units_.size() / kBytes;
    for (size_t x = 0; x < width; ++x)
      Put(values[x], alpha != nullptr ? alpha[x] : 255, &units_[x * kBytes]);
    out.Take(units_.data(), units_.size());
  }

 private:
  std::vector<DataUnit> units_;
};

// Packs each pixel as PixelBytesPacker does into a first plane, and its opacity into a second
// plane of one byte a pixel that follows the first: the plane is held until the last row.
template <int kBytes, PutPixel Put>
class AlphaPlanePacker final : public Packer {
 public:
  AlphaPlanePacker(int width, int height) : colours_(width), width_(static_cast<size_t>(width)) {
    alpha_.reserve(width_ * static_cast<size_t>(height));
  }

  void Pack(int y, const uint32_t* values, const uint8_t* alpha, DataSink& out) override {
    colours_.Pack(y, values, nullptr, out);
    for (size_t x = 0; x < width_; ++x)
      alpha_.push_back(alpha != nullptr ? alpha[x] : 255);
  }
  void Finish(DataSink& out) override {
    DataUnit units[4096];
    for (size_t start = 0; start < alpha_.size(); start += std::size(units)) {
      const size_t count = std::min(std::size(units), alpha_.size() - start);
      std::copy_n(alpha_.begin() + static_cast<ptrdiff_t>(start), count, units);
      out.Take(units, count);
    }
  }

 private:
  PixelBytesPacker<kBytes, Put> colours_;
  size_t width_;
  std::vector<uint8_t> alpha_;
};

}  // namespace quillark
