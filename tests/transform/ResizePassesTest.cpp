// The resize passes' SSE2 and AVX2 forms (those the processor runs) against the portable ones
// they stand for: rows of every width round the four pixels the SSE2 split takes at a time,
// with and without alpha, odd and even pair counts, and vertical passes of odd and even tap
// counts over row lengths round the sixteen levels the SSE2 form takes.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/Xorshift.h"
#include "transform/ResizePasses.h"

namespace quillark {
namespace {

constexpr Filter kFilters[] = {Filter::Lanczos, Filter::Box, Filter::Bilinear};

TEST(ResizePassesTest, TheSimdHorizontalPassesGiveThePortableLanesAndLevels) {
  testing::Xorshift random;
  for (const int width : {1, 2, 3, 4, 5, 6, 7, 8, 9, 31, 64, 101}) {
    std::vector<uint32_t> colours(width);
    std::vector<uint8_t> alpha(width);
    for (int x = 0; x < width; ++x) {
      colours[x] = random.Next() & 0xFFFFFF;
      // Every fourth pixel opaque or clear, the rest anything.
      alpha[x] = x % 4 == 0 ? (x % 8 == 0 ? 255 : 0) : static_cast<uint8_t>(random.Next());
    }
    for (const bool withAlpha : {false, true}) {
      PairedRow fast(width);
      PairedRow portable(width);
      fast.Split(colours.data(), withAlpha ? alpha.data() : nullptr);
      portable.SplitPortable(colours.data(), withAlpha ? alpha.data() : nullptr);
      ASSERT_EQ(fast.Lanes(), portable.Lanes()) << width << (withAlpha ? " with alpha" : "");
      for (const Filter filter : kFilters) {
        for (const int scaled : {1, 3, width, 2 * width + 1}) {
          const PairedWeights weights(
              ResizeWeights(width, scaled, 0, scaled, filter, kResizeFractionBits),
              PairedWeights::Pairing::SourcePixels);
          std::vector<uint8_t> portableRow(4 * scaled);
          portable.ResizeAcross(weights, portableRow.data(), PassForm::Portable);
          for (const PassForm form : {PassForm::Sse2, PassForm::Avx2}) {
            if (!Runs(form)) continue;
            std::vector<uint8_t> fastRow(4 * scaled);
            fast.ResizeAcross(weights, fastRow.data(), form);
            ASSERT_EQ(fastRow, portableRow)
                << width << " to " << scaled << " by form " << static_cast<int>(form);
          }
        }
      }
    }
  }
}

TEST(ResizePassesTest, TheSse2VerticalPassGivesThePortableLevels) {
  testing::Xorshift random;
  std::vector<std::vector<uint8_t>> rows(40, std::vector<uint8_t>(70));
  for (std::vector<uint8_t>& row : rows) {
    for (uint8_t& level : row)
      level = static_cast<uint8_t>(random.Next());
  }
  std::vector<const uint8_t*> pointers;
  for (const std::vector<uint8_t>& row : rows)
    pointers.push_back(row.data());
  for (const Filter filter : kFilters) {
    for (const int scaled : {1, 7, 40, 93}) {
      const ResizeWeights weights(40, scaled, 0, scaled, filter, kResizeFractionBits);
      const PairedWeights pairs(weights, PairedWeights::Pairing::Taps);
      for (int i = 0; i < scaled; ++i) {
        for (const size_t lanes : {size_t{4}, size_t{16}, size_t{20}, size_t{68}}) {
          std::vector<uint8_t> fast(lanes), portable(lanes);
          const uint8_t* const* taps = pointers.data() + weights.FirstTap(i);
          ResizeDown(taps, pairs.Pairs(i), weights.TapCount(i), pairs.Rounding(i), lanes,
                     fast.data());
          ResizeDownPortable(taps, pairs.Pairs(i), weights.TapCount(i), pairs.Rounding(i), lanes,
                             portable.data());
          ASSERT_EQ(fast, portable) << "40 to " << scaled << " row " << i << ", " << lanes;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quillark
