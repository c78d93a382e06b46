// The filters against Pillow's Image.resize: every channel within 2 levels of Pillow's for
// opaque pictures, and for pictures with transparency of Pillow's resize of the premultiplied
// picture (mode RGBa), both composited onto backgrounds; nearest exactly equal to Pillow's
// wherever no target centre falls on the edge of a source pixel. Each case prints the largest
// difference seen by each filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "picture/Colour.h"
#include "tests/support/RasterSource.h"
#include "tests/support/TempDir.h"
#include "tests/transform/TestPictures.h"
#include "transform/Fit.h"

namespace quillark {
namespace {

using testing::Kind;
using testing::RasterSource;

// Pillow's resize of `picture` to `target` by each filter, four bytes a pixel: premultiplied
// for lanczos, box and bilinear, as they are for nearest.
struct PillowResults {
  std::string lanczos, box, bilinear, nearest;
};

PillowResults PillowResize(const Raster& picture, Extent target) {
  testing::TempDir folder;
  std::string bytes;
  for (size_t i = 0; i < picture.colours.size(); ++i) {
    const uint32_t colour = picture.colours[i];
    bytes += {static_cast<char>(RedOf(colour)), static_cast<char>(GreenOf(colour)),
              static_cast<char>(BlueOf(colour)),
              static_cast<char>(picture.alpha.empty() ? 255 : picture.alpha[i])};
  }
  testing::WriteFile(folder / "in", bytes);
  std::ostringstream command;
  command << QUILLARK_PILLOW_PYTHON << " " << QUILLARK_PILLOW_RESIZE << " " << folder / "in"
          << " " << picture.width << " " << picture.height << " " << target.width << " "
          << target.height << " " << folder / "out";
  if (std::system(command.str().c_str()) != 0) {
    throw std::runtime_error("failed: " + command.str());
  }
  return {testing::ReadFile(folder / "out.lanczos"), testing::ReadFile(folder / "out.box"),
          testing::ReadFile(folder / "out.bilinear"), testing::ReadFile(folder / "out.nearest")};
}

uint8_t Byte(const std::string& bytes, size_t at) {
  return static_cast<uint8_t>(bytes[at]);
}

// Straight colour over the background, rounded.
int Over(int value, int alpha, int background) {
  return (value * alpha + background * (255 - alpha) + 127) / 255;
}

// Premultiplied colour over the background, rounded. A colour above its alpha (the ringing
// of Lanczos where the alpha falls off faster than the colour) is held to the alpha, as in any
// picture of straight colours and alpha (Pillow's own RGBa to RGBA conversion holds it so):
// no colour of 255 or less times its alpha gives more.
int PremultipliedOver(int value, int alpha, int background) {
  return std::min(255, std::min(value, alpha) + (background * (255 - alpha) + 127) / 255);
}

constexpr uint32_t kBackgrounds[] = {kBlack, kWhite, RGB(90, 160, 220)};

// The largest difference of any channel between ours and Pillow's premultiplied pixels, over
// every background for a picture with alpha; -1 when the sizes or alpha are wrong.
int LargestDifference(const Raster& ours, const std::string& pillow, bool hasAlpha) {
  if (pillow.size() != ours.colours.size() * 4) return -1;
  if (ours.alpha.empty() == hasAlpha) return -1;
  int largest = 0;
  for (size_t i = 0; i < ours.colours.size(); ++i) {
    const uint32_t colour = ours.colours[i];
    const int channels[3] = {RedOf(colour), GreenOf(colour), BlueOf(colour)};
    if (!hasAlpha) {
      for (int c = 0; c < 3; ++c)
        largest = std::max(largest, std::abs(channels[c] - Byte(pillow, 4 * i + c)));
      continue;
    }
    const int alpha = ours.alpha[i];
    const int pillowAlpha = Byte(pillow, 4 * i + 3);
    for (const uint32_t background : kBackgrounds) {
      const int under[3] = {RedOf(background), GreenOf(background), BlueOf(background)};
      for (int c = 0; c < 3; ++c) {
        const int mine = Over(channels[c], alpha, under[c]);
        const int theirs = PremultipliedOver(Byte(pillow, 4 * i + c), pillowAlpha, under[c]);
        largest = std::max(largest, std::abs(mine - theirs));
      }
    }
  }
  return largest;
}

// Whether the centre of every pixel of the result in row or column `i` falls inside a source
// pixel, not on the edge between two: (i + 0.5) * source / target is no whole number.
bool CentreInside(int i, int source, int target) {
  return (2 * int64_t{i} + 1) * source % (2 * int64_t{target}) != 0;
}

// Pixels of ours that differ from Pillow's nearest where the centres fall inside; the number
// of pixels compared goes to `compared`.
int NearestMismatches(const Raster& ours, const std::string& pillow, Extent source, bool hasAlpha,
                      int& compared) {
  int mismatches = 0;
  for (int y = 0; y < ours.height; ++y) {
    if (!CentreInside(y, source.height, ours.height)) continue;
    for (int x = 0; x < ours.width; ++x) {
      if (!CentreInside(x, source.width, ours.width)) continue;
      const size_t i = static_cast<size_t>(y) * ours.width + x;
      const uint32_t colour = ours.colours[i];
      const int alpha = hasAlpha ? ours.alpha[i] : 255;
      ++compared;
      mismatches += RedOf(colour) != Byte(pillow, 4 * i) ||
                    GreenOf(colour) != Byte(pillow, 4 * i + 1) ||
                    BlueOf(colour) != Byte(pillow, 4 * i + 2) || alpha != Byte(pillow, 4 * i + 3);
    }
  }
  return mismatches;
}

struct PillowCase {
  Extent from;
  Extent to;
  Kind kind;
};

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Noise:
      return "Noise";
    case Kind::Drawing:
      return "Drawing";
    case Kind::AlphaNoise:
      return "AlphaNoise";
    case Kind::AlphaMargins:
      return "AlphaMargins";
  }
  return "";
}

std::string CaseName(const PillowCase& c) {
  return std::string(KindName(c.kind)) + "_" + std::to_string(c.from.width) + "x" +
         std::to_string(c.from.height) + "_to_" + std::to_string(c.to.width) + "x" +
         std::to_string(c.to.height);
}

void PrintTo(const PillowCase& c, std::ostream* out) {
  *out << CaseName(c);
}

Raster Resized(const Raster& picture, Extent target, Filter filter) {
  std::unique_ptr<RowSource> resized = quillark::Resized(
      std::make_unique<RasterSource>(picture), target, {0, 0, target.width, target.height}, filter);
  EXPECT_EQ(resized->Size().width, target.width);
  EXPECT_EQ(resized->Size().height, target.height);
  return testing::ReadAll(*resized);
}

class ResizePillowTest : public ::testing::TestWithParam<PillowCase> {};

TEST_P(ResizePillowTest, FiltersStayWithinTwoLevelsOfPillowAndNearestMatchesIt) {
  const PillowCase& c = GetParam();
  const Raster picture = testing::MakePicture(c.kind, c.from.width, c.from.height);
  const bool hasAlpha = testing::HasAlpha(c.kind);
  const PillowResults pillow = PillowResize(picture, c.to);
  std::ostringstream seen;
  const std::pair<Filter, const std::string*> filters[] = {{Filter::Lanczos, &pillow.lanczos},
                                                           {Filter::Box, &pillow.box},
                                                           {Filter::Bilinear, &pillow.bilinear}};
  for (const auto& [filter, theirs] : filters) {
    const int largest = LargestDifference(Resized(picture, c.to, filter), *theirs, hasAlpha);
    EXPECT_GE(largest, 0) << "size or alpha wrong for filter " << static_cast<int>(filter);
    EXPECT_LE(largest, 2) << "filter " << static_cast<int>(filter);
    seen << " " << largest;
  }
  int compared = 0;
  const Raster nearest = Resized(picture, c.to, Filter::Nearest);
  ASSERT_EQ(nearest.alpha.empty(), !hasAlpha);
  EXPECT_EQ(NearestMismatches(nearest, pillow.nearest, c.from, hasAlpha, compared), 0);
  // What was seen, for the record: the largest difference by lanczos, box and bilinear, and
  // how many pixels the nearest filter could be compared on.
  std::cout << CaseName(c) << ": largest difference" << seen.str() << "; nearest compared on "
            << compared << " of " << c.to.width * c.to.height << " pixels\n";
}

std::vector<PillowCase> Cases() {
  const std::pair<Extent, Extent> sizes[] = {
      {{1, 1}, {1, 1}},
      {{1, 1}, {4, 3}},
      {{9, 7}, {1, 1}},
      {{37, 23}, {13, 7}},
      {{13, 7}, {37, 23}},
      {{37, 23}, {37, 11}},
      {{37, 23}, {11, 23}},
      {{64, 48}, {64, 48}},
      {{3, 2}, {2, 3}},
      {{100, 1}, {33, 1}},
      {{15, 15}, {16, 16}},
      {{255, 3}, {2, 5}},
      {{16, 12}, {320, 240}},
      {{6, 4}, {4, 6}},
      {{4096, 512}, {128, 16}},
      // Reducing by a power of two puts every centre on an edge; 4000 to 128 puts none there.
      {{4000, 500}, {128, 16}},
  };
  std::vector<PillowCase> cases;
  for (const auto& [from, to] : sizes) {
    for (const Kind kind : {Kind::Noise, Kind::Drawing, Kind::AlphaNoise, Kind::AlphaMargins})
      cases.push_back({from, to, kind});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizePillowTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PillowCase>& info) {
                           return CaseName(info.param);
                         });

}  // namespace
}  // namespace quillark
