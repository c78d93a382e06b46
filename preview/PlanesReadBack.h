#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/RowSink.h"
#include "preview/ReadBack.h"

namespace quillark {

// Reads a planes table of width x height pixels back through the firmware's
// quillark_plane_pixel as its bytes come: it holds the black plane, then hands each row on as
// the colour plane's row arrives, each pixel as the ink it takes, `inks` being the palette's
// three entries (0x00BBGGRR: the black ink, the paper, the colour ink) as given.
class PlanesReadBack final : public ReadBack {
 public:
  PlanesReadBack(int width, int height, bool inverted, const std::array<uint32_t, 3>& inks,
                 RowSink& rows);

  void Take(const DataUnit* bytes, size_t count) override;
  void Finish() override;

 private:
  void ReadRow();

  int width_, height_;
  bool inverted_;
  std::array<uint32_t, 3> inks_;
  RowSink& rows_;
  size_t stride_;
  std::vector<uint8_t> black_;   // the black plane, as far as it has come
  std::vector<uint8_t> colour_;  // a row of the colour plane
  size_t held_ = 0;              // of that row
  int y_ = 0;
  std::vector<uint32_t> row_;
};

}  // namespace quillark
