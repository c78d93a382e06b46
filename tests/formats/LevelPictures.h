#pragma once

// Pictures that show the level formats' layouts and dithers, and their tables as the formats'
// stages pack them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "format/DataSink.h"
#include "format/LevelQuantiser.h"
#include "formats/Format.h"
#include "picture/Raster.h"
#include "tests/support/Xorshift.h"

namespace quillark::testing {

struct CollectedBytes final : DataSink {
  void Take(const DataUnit* units, size_t count) override {
    for (size_t i = 0; i < count; ++i) {
      EXPECT_LT(units[i], 256) << "not a byte";
      bytes.push_back(static_cast<uint8_t>(units[i]));
    }
  }
  std::vector<uint8_t> bytes;
};

// The picture's rows through the stages the level format's row makes for it: its quantiser,
// then its packer.
inline std::vector<uint8_t> Packed(const Format& format, const LevelChoice& choice,
                                   const Raster& picture) {
  Choices choices;
  choices.dither = choice.dither;
  choices.threshold = choice.threshold;
  choices.invert = choice.invert;
  const Table table{"pic.png", "pic", "", {picture.width, picture.height}, choices};
  const std::unique_ptr<Quantiser> quantiser = format.stages.quantiser(format, table);
  const std::unique_ptr<Packer> packer = format.stages.packer(format, table);
  CollectedBytes out;
  std::vector<uint32_t> levels(static_cast<size_t>(picture.width));
  packer->Begin(out);
  for (int y = 0; y < picture.height; ++y) {
    quantiser->Quantise(y, picture.colours.data() + static_cast<size_t>(y) * picture.width, nullptr,
                        levels.data());
    packer->Pack(y, levels.data(), nullptr, out);
  }
  packer->Finish(out);
  const size_t groups =
      (static_cast<size_t>(picture.height) + format.rowsPerGroup - 1) / format.rowsPerGroup;
  EXPECT_EQ(out.bytes.size(), format.Stride(picture.width) * groups);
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
