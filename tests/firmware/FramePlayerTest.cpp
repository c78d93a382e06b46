// quillark_frames.h: which frame shows when, for the tables' uint16_t delays and LVGL's
// uint32_t ones alike, looping (2^32 - 1 ms is 45 ms into a pass of 350), frames of no delay
// passed over.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "firmware/quillark_frames.h"

namespace quillark {
namespace {

struct FrameCase {
  const char* what;
  std::vector<uint16_t> delays;
  uint32_t elapsed;
  uint16_t frame;
};

void PrintTo(const FrameCase& c, std::ostream* out) {
  *out << c.what << " at " << c.elapsed << " ms";
}

class FramePlayerTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FramePlayerTest, ShowsTheFrameWhoseTimeItIs) {
  const FrameCase& c = GetParam();
  const auto count = static_cast<uint16_t>(c.delays.size());
  EXPECT_EQ(quillark_frame_at(c.delays.data(), count, c.elapsed), c.frame);
  // The LVGL function takes 32-bit delays, so the same values are widened one by one and must give
  // the same frame.
  const std::vector<uint32_t> wide(c.delays.begin(), c.delays.end());
  EXPECT_EQ(quillark_lvgl_frame_at(wide.data(), count, c.elapsed), c.frame);
}

// A pass lasts 350 ms: frame 0 shows from 0 to 99, frame 1 from 100 to 299 and frame 2 from 300 to
// 349.
const std::vector<uint16_t> kThree{100, 200, 50};
// Only frames 1 and 3 last any time, so a pass is 150 ms and time 0 already shows frame 1.
const std::vector<uint16_t> kGaps{0, 100, 0, 50, 0};
// Parentheses make this three delays of 65535; braces would make it the two delays 3 and 65535.
const std::vector<uint16_t> kLongest(3, 65535);

// 350 * 1000 + 120 is 120 ms into a pass, so frame 1 shows. With the longest delays, 131069 is the
// last millisecond of frame 1 and 131070 the first of frame 2, both beyond 16 bits.
INSTANTIATE_TEST_SUITE_P(
    Delays, FramePlayerTest,
    ::testing::Values(
        FrameCase{"three frames", kThree, 0, 0}, FrameCase{"three frames", kThree, 99, 0},
        FrameCase{"three frames", kThree, 100, 1}, FrameCase{"three frames", kThree, 299, 1},
        FrameCase{"three frames", kThree, 300, 2}, FrameCase{"three frames", kThree, 349, 2},
        FrameCase{"three frames, again", kThree, 350, 0},
        FrameCase{"three frames, again", kThree, 350 * 1000 + 120, 1},
        FrameCase{"three frames, at the end of the clock", kThree, UINT32_MAX, 0},
        FrameCase{"frames of no delay", kGaps, 0, 1}, FrameCase{"frames of no delay", kGaps, 99, 1},
        FrameCase{"frames of no delay", kGaps, 100, 3},
        FrameCase{"frames of no delay", kGaps, 149, 3},
        FrameCase{"frames of no delay", kGaps, 150, 1},
        FrameCase{"no delay at all", {0, 0, 0}, 1234, 0}, FrameCase{"one frame", {40}, 1234, 0},
        FrameCase{"no frames", {}, 1234, 0},
        FrameCase{"the longest delays", kLongest, 65535 * 2 - 1, 1},
        FrameCase{"the longest delays", kLongest, 65535 * 2, 2}));

TEST(FramePlayerTest, DurationIsTheSumOfTheDelays) {
  EXPECT_EQ(quillark_frames_duration(kThree.data(), 3), 350u);
  EXPECT_EQ(quillark_frames_duration(kLongest.data(), 3), 3u * 65535);
  EXPECT_EQ(quillark_frames_duration(kThree.data(), 0), 0u);
}

// LVGL's delays hold what a table's cannot; a sum past 32 bits is held at their limit.
TEST(FramePlayerTest, LvglDelaysGoBeyondSixteenBits) {
  const uint32_t delays[] = {70000, 100};
  EXPECT_EQ(quillark_lvgl_frame_at(delays, 2, 69999), 0);
  EXPECT_EQ(quillark_lvgl_frame_at(delays, 2, 70000), 1);
  EXPECT_EQ(quillark_lvgl_frame_at(delays, 2, 70100), 0);
  // The true sum is 2^32 + 89, which would wrap to a pass of 89 ms. Held at UINT32_MAX, it leaves
  // frame 0 showing up to UINT32_MAX - 11 and frame 1 from there on.
  const uint32_t huge[] = {UINT32_MAX - 10, 100};
  EXPECT_EQ(quillark_lvgl_frame_at(huge, 2, UINT32_MAX - 11), 0);
  EXPECT_EQ(quillark_lvgl_frame_at(huge, 2, UINT32_MAX - 5), 1);
}

}  // namespace
}  // namespace quillark
