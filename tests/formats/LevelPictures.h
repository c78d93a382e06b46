#pragma once

// Pictures that show the level formats' layouts and dithers, and their tables as the format
// layer packs them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "format/LevelFormat.h"
#include "format/LevelPacker.h"
#include "picture/Raster.h"
#include "tests/support/Xorshift.h"

namespace quillark::testing {

struct CollectedBytes final : ByteSink {
  void TakeBytes(const uint8_t* data, size_t count) override {
    bytes.insert(bytes.end(), data, data + count);
  }
  std::vector<uint8_t> bytes;
};

inline std::vector<uint8_t> Packed(const LevelFormat& format, const LevelChoice& choice,
                                   const Raster& picture) {
  CollectedBytes out;
  LevelPacker packer(format, choice, picture.width, out);
  for (int y = 0; y < picture.height; ++y)
    packer.TakeRow(y, picture.colours.data() + static_cast<size_t>(y) * picture.width, nullptr);
  const size_t written = packer.Finish();
  EXPECT_EQ(written, out.bytes.size());
  EXPECT_EQ(out.bytes.size(), format.Bytes(picture.width, picture.height));
  return out.bytes;
}

inline Raster Gradient(int width, int height) {
  Raster picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int v = x * 255 / (width - 1);
      // Tinted rows: the luma, not a channel, decides.
      picture.colours.push_back(RGB(static_cast<uint8_t>(v),
                                    static_cast<uint8_t>(255 - (255 - v) * y / height),
                                    static_cast<uint8_t>(v / 2)));
    }
  }
  return picture;
}

// Smooth light and shadow with grain, as a photograph has.
inline Raster Photo(int width, int height) {
  Raster picture{width, height, {}};
  Xorshift random;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int base = (x * 7 + y * 5) % 256;
      const auto channel = [&](int offset) {
        return static_cast<uint8_t>(std::clamp(base + offset + int(random.Below(41)) - 20, 0, 255));
      };
      picture.colours.push_back(RGB(channel(0), channel(-30), channel(40)));
    }
  }
  return picture;
}

}  // namespace quillark::testing
