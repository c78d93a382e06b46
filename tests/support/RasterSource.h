#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "picture/Raster.h"
#include "picture/RowSource.h"

namespace quillark::testing {

// A picture held in a raster, read as a conversion reads one: its rows straight from the
// raster (alpha null where it has none), as often as asked, and the palette it is given.
class RasterSource final : public RowSource {
 public:
  explicit RasterSource(Raster raster, std::vector<uint32_t> palette = {})
      : raster_(std::move(raster)), palette_(std::move(palette)) {}

  Extent Size() const override { return {raster_.width, raster_.height}; }
  void ReadRows(RowSink& sink) override {
    ++passes_;
    for (int y = 0; y < raster_.height; ++y) {
      if (y == failAtRow_) throw std::runtime_error("read failed at row " + std::to_string(y));
      const size_t start = static_cast<size_t>(y) * raster_.width;
      rowsHanded_ = y + 1;
      sink.TakeRow(y, raster_.colours.data() + start,
                   raster_.alpha.empty() ? nullptr : raster_.alpha.data() + start);
    }
  }
  std::vector<uint32_t> FilePalette() override { return palette_; }
  std::string Warning() const override { return ""; }

  // How many passes were asked for, and how many rows the current one has handed over.
  int Passes() const { return passes_; }
  int RowsHanded() const { return rowsHanded_; }
  // Makes every later pass fail before handing over row `y`.
  void FailAtRow(int y) { failAtRow_ = y; }

 private:
  Raster raster_;
  std::vector<uint32_t> palette_;
  int passes_ = 0;
  int rowsHanded_ = 0;
  int failAtRow_ = -1;
};

// Collects a pass's rows into a raster, checking that they come from the top, one each,
// Size().width wide, and that alpha is given for all of them or none.
class RowsRead final : public RowSink {
 public:
  explicit RowsRead(Extent size) { raster_ = {size.width, size.height, {}}; }

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    if (y != rows_)
      throw std::logic_error("row " + std::to_string(y) + " came after " + std::to_string(rows_) +
                             " rows");
    if (y >= raster_.height) throw std::logic_error("more rows than the size says");
    if (y > 0 && (alpha != nullptr) != hasAlpha_) {
      throw std::logic_error("alpha given for some rows only");
    }
    hasAlpha_ = alpha != nullptr;
    raster_.colours.insert(raster_.colours.end(), colours, colours + raster_.width);
    if (alpha != nullptr) raster_.alpha.insert(raster_.alpha.end(), alpha, alpha + raster_.width);
    ++rows_;
  }

  Raster Picture() const {
    if (rows_ != raster_.height) throw std::logic_error("fewer rows than the size says");
    return raster_;
  }

 private:
  Raster raster_;
  int rows_ = 0;
  bool hasAlpha_ = false;
};

// How many rows `reader` had handed over when `stage`, reading from it, handed on its first.
inline int RowsReadBeforeFirstRow(RowSource& stage, const RasterSource& reader) {
  struct FirstRow final : public RowSink {
    explicit FirstRow(const RasterSource& source) : reader(source) {}
    const RasterSource& reader;
    int handed = -1;
    void TakeRow(int y, const uint32_t*, const uint8_t*) override {
      if (y == 0) handed = reader.RowsHanded();
    }
  } first(reader);
  stage.ReadRows(first);
  return first.handed;
}

// One pass over the picture's rows, as a raster.
inline Raster ReadAll(RowSource& picture) {
  RowsRead rows(picture.Size());
  picture.ReadRows(rows);
  return rows.Picture();
}

}  // namespace quillark::testing
