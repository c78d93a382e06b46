// The horizontal pass's SSE2 forms against the portable ones they stand for, on rows of every
// width round the four pixels the SSE2 split takes at a time, with and without alpha.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/Xorshift.h"
#include "transform/PairedRow.h"

namespace quillark {
namespace {

TEST(PairedRowTest, TheSse2FormsGiveThePortableLanesAndLevels) {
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
      for (const Filter filter : {Filter::Lanczos, Filter::Box, Filter::Bilinear}) {
        for (const int scaled : {1, 3, width, 2 * width + 1}) {
          const PairWeights weights(
              ResizeWeights(width, scaled, 0, scaled, filter, kResizeFractionBits));
          std::vector<uint8_t> fastRow(4 * scaled), portableRow(4 * scaled);
          fast.ResizeAcross(weights, fastRow.data());
          portable.ResizeAcrossPortable(weights, portableRow.data());
          ASSERT_EQ(fastRow, portableRow) << width << " to " << scaled;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quillark
