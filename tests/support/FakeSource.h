#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "picture/Raster.h"
#include "picture/RowSource.h"

namespace quillark::testing {

// A picture as a conversion reads it, made up for tests and benchmarks: the raster's own
// colours (not composited) with its alpha, every row of it on every pass, and the palette and
// warning a reader would give.
class FakeSource final : public RowSource {
 public:
  explicit FakeSource(Raster raster, std::vector<uint32_t> filePalette = {},
                      std::string warning = "")
      : raster_(std::move(raster)),
        filePalette_(std::move(filePalette)),
        warning_(std::move(warning)) {}

  Extent Size() const override { return {raster_.width, raster_.height}; }
  void ReadRows(RowSink& sink) override {
    ++passes_;
    for (int y = 0; y < raster_.height; ++y) {
      const size_t start = static_cast<size_t>(y) * raster_.width;
      sink.TakeRow(y, &raster_.colours[start],
                   raster_.alpha.empty() ? nullptr : &raster_.alpha[start]);
    }
  }
  std::vector<uint32_t> FilePalette() override { return filePalette_; }
  std::string Warning() const override { return warning_; }

  // How often the rows were read.
  int Passes() const { return passes_; }

 private:
  Raster raster_;
  std::vector<uint32_t> filePalette_;
  std::string warning_;
  int passes_ = 0;
};

}  // namespace quillark::testing
