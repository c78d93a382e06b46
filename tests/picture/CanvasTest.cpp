#include <gtest/gtest.h>

#include "picture/Canvas.h"
#include "tests/support/FakePicture.h"

namespace quillark {
namespace {

constexpr uint32_t kRed = RGB(255, 0, 0);

// Pixel (x, y) of a grid picture: each place its own colour.
uint32_t GridColour(int x, int y) {
  return RGB(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7);
}

// A picture of width x height, pixel (x, y) GridColour(x, y).
testing::FakePicture GridPicture(int width, int height) {
  Raster raster{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      raster.colours.push_back(GridColour(x, y));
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
  canvas.Draw(c.x, c.y, picture);
  EXPECT_EQ(Differences(canvas,
                        [&](int x, int y) {
                          const int px = x - c.x, py = y - c.y;
                          const bool covered = px >= 0 && py >= 0 && px < c.width && py < c.height;
                          return covered ? GridColour(px, py) : kWhite;
                        }),
            0);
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
