#include <gtest/gtest.h>

#include <algorithm>

#include "picture/Canvas.h"
#include "tests/support/FakePicture.h"

namespace quillark {
namespace {

constexpr uint32_t kRed = RGB(255, 0, 0);

// Pixel (x, y) of a grid picture: each place its own colour.
uint32_t GridColour(int x, int y) {
  return RGB(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7);
}

// The opacity of pixel (x, y) of a grid picture.
uint8_t GridAlpha(int x, int y) {
  return static_cast<uint8_t>(x * 7 + y * 3);
}

// A picture of width x height, pixel (x, y) GridColour(x, y) and, unless opaque, of opacity
// GridAlpha(x, y).
testing::FakePicture GridPicture(int width, int height, bool opaque = false) {
  Raster raster{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      raster.colours.push_back(GridColour(x, y));
      if (!opaque) raster.alpha.push_back(GridAlpha(x, y));
    }
  }
  return testing::FakePicture(std::move(raster));
}

// Counts the surface's pixels for which `expected` differs from what is there.
template <typename Expected>
int Differences(const TCanvas& canvas, Expected expected) {
  int wrong = 0;
  for (int y = 0; y < TCanvas::kHeight; ++y) {
    for (int x = 0; x < TCanvas::kWidth; ++x)
      wrong += canvas.ColourAt(x, y) != expected(x, y);
  }
  return wrong;
}

TEST(CanvasTest, StartsWhiteAndReadsInvalidOutside) {
  const TCanvas canvas;
  EXPECT_EQ(Differences(canvas, [](int, int) { return kWhite; }), 0);
  EXPECT_EQ(canvas.ColourAt(-1, 0), kInvalidColour);
  EXPECT_EQ(canvas.ColourAt(0, -1), kInvalidColour);
  EXPECT_EQ(canvas.ColourAt(TCanvas::kWidth, 0), kInvalidColour);
  EXPECT_EQ(canvas.ColourAt(0, TCanvas::kHeight), kInvalidColour);
  // 320 columns and every row a table can describe.
  EXPECT_EQ(canvas.ColourAt(319, 254), kWhite);
}

TEST(CanvasTest, FillRectIsClippedToTheSurface) {
  TCanvas canvas;
  canvas.FillRect(-5, 250, 3, 400, kRed);
  EXPECT_EQ(Differences(canvas, [](int x, int y) { return x < 3 && y >= 250 ? kRed : kWhite; }), 0);
  canvas.FillRect(10, 10, 5, 20, kRed);  // right of its right edge: nothing
  EXPECT_EQ(canvas.ColourAt(7, 15), kWhite);
}

struct DrawCase {
  const char* name;
  int x;
  int y;
  int width;
  int height;
};

void PrintTo(const DrawCase& c, std::ostream* out) {
  *out << c.name;
}

class CanvasDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(CanvasDrawTest, CopiesThePicturePixelForPixelClipped) {
  const DrawCase& c = GetParam();
  testing::FakePicture picture = GridPicture(c.width, c.height);
  TCanvas canvas;
  AlphaPlane alpha{-1, -1, {}};
  canvas.Draw(c.x, c.y, picture, &alpha);
  const auto covered = [&](int x, int y) {
    const int px = x - c.x, py = y - c.y;
    return px >= 0 && py >= 0 && px < c.width && py < c.height;
  };
  EXPECT_EQ(Differences(canvas,
                        [&](int x, int y) {
                          return covered(x, y) ? GridColour(x - c.x, y - c.y) : kWhite;
                        }),
            0);
  // The opacities of what shows, from the drawn part's top-left corner on.
  const int left = std::max(c.x, 0), top = std::max(c.y, 0);
  size_t shown = 0;
  int wrongAlpha = 0;
  for (int y = 0; y < TCanvas::kHeight; ++y) {
    for (int x = 0; x < TCanvas::kWidth; ++x) {
      if (!covered(x, y)) continue;
      ++shown;
      wrongAlpha += alpha.At(x - left, y - top) != GridAlpha(x - c.x, y - c.y);
    }
  }
  EXPECT_EQ(wrongAlpha, 0);
  EXPECT_EQ(alpha.values.size(), shown);
  EXPECT_EQ(static_cast<size_t>(alpha.width) * alpha.height, shown);
}

TEST(CanvasTest, DrawingAnOpaquePictureLeavesNoOpacities) {
  testing::FakePicture picture = GridPicture(10, 5, true);
  TCanvas canvas;
  AlphaPlane alpha{1, 1, {0}};
  canvas.Draw(0, 0, picture, &alpha);
  EXPECT_EQ(alpha.width, 10);
  EXPECT_EQ(alpha.height, 5);
  EXPECT_TRUE(alpha.values.empty());
}

INSTANTIATE_TEST_SUITE_P(Positions, CanvasDrawTest,
                         ::testing::Values(DrawCase{"AtTheOrigin", 0, 0, 10, 5},
                                           DrawCase{"WholeSurface", 0, 0, TCanvas::kWidth,
                                                    TCanvas::kHeight},
                                           DrawCase{"OverTheBottomRightCorner", 315, 250, 10, 10},
                                           DrawCase{"AboveAndLeft", -4, -3, 10, 5},
                                           DrawCase{"OutsideEntirely", 320, 0, 10, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillark
