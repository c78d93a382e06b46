// Every frame of every animation of the comparison set (make-animations.py: Pillow's,
// ImageMagick's and the fixtures) as ImageMagick's `convert in.gif -coalesce` composites it,
// pixel for pixel, with its delay; onto a background, as its own colours, and through an area
// smaller than the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gif/GifImage.h"
#include "picture/Colour.h"
#include "tests/png/CollectedRows.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

const std::string kAnimations = QUILLARK_ANIMATIONS;

struct Animation {
  std::string name;
  std::string path;
  Extent size;
  std::vector<int> delays;
  bool globalTable = true;
};

void PrintTo(const Animation& animation, std::ostream* out) {
  *out << animation.name;
}

std::vector<Animation> Manifest() {
  std::vector<Animation> animations;
  std::ifstream manifest(kAnimations + "/manifest.tsv");
  for (std::string line; std::getline(manifest, line);) {
    std::istringstream fields(line);
    Animation animation;
    std::string frames, delays, globalTable;
    std::getline(fields, animation.name, '\t');
    std::getline(fields, animation.path, '\t');
    fields >> animation.size.width >> animation.size.height >> frames >> delays >> globalTable;
    std::istringstream each(delays);
    for (std::string delay; std::getline(each, delay, ',');)
      animation.delays.push_back(std::stoi(delay));
    animation.globalTable = globalTable == "1";
    animations.push_back(animation);
  }
  return animations;
}

// A pixel of one of ImageMagick's coalesced frames.
struct Expected {
  uint32_t colour;
  uint8_t alpha;
};

uint8_t OnWhite(uint8_t channel, uint8_t alpha) {
  return static_cast<uint8_t>((channel * alpha + 255 * (255 - alpha) + 127) / 255);
}

class GifCoalesceTest : public ::testing::TestWithParam<Animation> {
 protected:
  // ImageMagick's pixel (x, y) of frame `frame`.
  Expected At(int frame, int x, int y) const {
    const Extent size = GetParam().size;
    const size_t at = ((static_cast<size_t>(frame) * size.height + y) * size.width + x) * 4;
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(frames_[at + i]); };
    return {RGB(byte(0), byte(1), byte(2)), byte(3)};
  }
  int Frames() const {
    const Extent size = GetParam().size;
    return static_cast<int>(frames_.size() / (static_cast<size_t>(size.width) * size.height * 4));
  }

  // How frame `frame` of the reader differs from ImageMagick's in the area the reader shows,
  // its colours composited onto `background`; empty when it does not.
  std::string Difference(TGifImage& picture, int frame, uint32_t background, Extent area) const {
    testing::CollectedRows rows(area.width);
    picture.ReadFrameRows(frame, rows);
    if (!rows.faults.empty()) return rows.faults;
    if (rows.raster.height != area.height) return std::to_string(rows.raster.height) + " rows";
    std::ostringstream first;
    int differing = 0;
    for (int y = 0; y < area.height; ++y) {
      for (int x = 0; x < area.width; ++x) {
        const size_t at = static_cast<size_t>(y) * area.width + x;
        const uint32_t got = rows.raster.colours[at];
        const uint8_t gotAlpha = rows.withAlpha ? rows.raster.alpha[at] : 255;
        const Expected pixel = At(frame, x, y);
        uint32_t want = pixel.colour;
        if (background == kWhite) {
          want = RGB(OnWhite(RedOf(want), pixel.alpha), OnWhite(GreenOf(want), pixel.alpha),
                     OnWhite(BlueOf(want), pixel.alpha));
        } else if (gotAlpha == 0) {
          want = kBlack;
        }
        // ImageMagick fills a screen without a global colour table with its own opaque
        // background colour, white; the reader's stays transparent, which is white on white.
        const bool alphaDiffers = GetParam().globalTable && gotAlpha != pixel.alpha;
        const bool colourDiffers = (background == kWhite || pixel.alpha == 255) && got != want;
        if (!alphaDiffers && !colourDiffers) continue;
        if (differing++ == 0) {
          first << "first at (" << x << ", " << y << "): " << std::hex << got << " alpha "
                << int{gotAlpha} << " instead of " << want << " alpha " << int{pixel.alpha};
        }
      }
    }
    if (differing == 0) return "";
    return std::to_string(differing) + " pixels differ in frame " + std::to_string(frame) + "; " +
           first.str();
  }

  void SetUp() override {
    frames_ = testing::ReadFile(kAnimations + "/" + GetParam().name + ".rgba");
    ASSERT_FALSE(frames_.empty());
  }

  std::string frames_;
};

TEST_P(GifCoalesceTest, CompositesEveryFrameOntoTheBackgroundAsImageMagickDoes) {
  const Animation& animation = GetParam();
  TGifImage picture(animation.size, kWhite);
  picture.LoadFromFile(animation.path);
  ASSERT_EQ(picture.Width(), animation.size.width);
  ASSERT_EQ(picture.Height(), animation.size.height);
  ASSERT_EQ(picture.FrameCount(), Frames());
  EXPECT_EQ(picture.Warning(), "");
  for (int frame = 0; frame < Frames(); ++frame) {
    EXPECT_EQ(picture.FrameDelay(frame), animation.delays[static_cast<size_t>(frame)]);
    EXPECT_EQ(Difference(picture, frame, kWhite, animation.size), "");
  }
}

TEST_P(GifCoalesceTest, KeepsTheOpaqueColoursAsTheFileHoldsThem) {
  const Animation& animation = GetParam();
  TGifImage picture(animation.size, kNoBackground);
  picture.LoadFromFile(animation.path);
  for (int frame = 0; frame < picture.FrameCount(); ++frame)
    EXPECT_EQ(Difference(picture, frame, kNoBackground, animation.size), "");
}

// Only the screen's part within the area is held: it composites as the whole screen does.
TEST_P(GifCoalesceTest, CompositesThePartWithinTheAreaAsTheWholeScreen) {
  const Animation& animation = GetParam();
  const Extent area{animation.size.width / 2 + 1, animation.size.height / 3 + 1};
  TGifImage picture(area, kWhite);
  picture.LoadFromFile(animation.path);
  // Backwards, so that each frame is composited again from the first.
  for (int frame = picture.FrameCount() - 1; frame >= 0; --frame)
    EXPECT_EQ(Difference(picture, frame, kWhite, area), "");
}

INSTANTIATE_TEST_SUITE_P(Animations, GifCoalesceTest, ::testing::ValuesIn(Manifest()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quillark
