#include <gtest/gtest.h>

#include "convert/Convert.h"
#include "picture/Raster.h"
#include "tests/convert/RequestFor.h"
#include "tests/support/FakeSource.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

class UnditheredLengthTest : public ::testing::TestWithParam<Dither> {};

// A smooth ramp: runs that dithering breaks up, each way differently. What a dithered
// conversion counts alongside is the length of the undithered table, in the same pass; an
// undithered one has nothing to count.
TEST_P(UnditheredLengthTest, CountsTheUnditheredLengthAlongside) {
  Raster ramp{60, 20, {}};
  for (int i = 0; i < 60 * 20; ++i)
    ramp.colours.push_back(RGB(static_cast<uint8_t>(i % 60), 90, static_cast<uint8_t>(i / 60)));
  testing::FakeSource picture(ramp);
  testing::TempDir dir;
  Request request = testing::RequestFor(dir / "ramp.bmp", dir / "ramp.c", "ramp");
  const Result plain = Convert(request, picture);
  EXPECT_FALSE(plain.undithered);
  request.choices.dither = GetParam();
  const Result dithered = Convert(request, picture);
  EXPECT_EQ(picture.Passes(), 2);
  if (GetParam() == Dither::None) {
    EXPECT_FALSE(dithered.undithered);
  } else {
    ASSERT_TRUE(dithered.undithered);
    EXPECT_EQ(*dithered.undithered, plain.units);
    // Dithering does break the ramp's runs.
    EXPECT_GT(dithered.units, plain.units);
  }
  // An uncompressed table is as long dithered or not.
  request.choices.compressed = false;
  EXPECT_FALSE(Convert(request, picture).undithered);
}

INSTANTIATE_TEST_SUITE_P(Dithers, UnditheredLengthTest,
                         ::testing::Values(Dither::None, Dither::Ordered, Dither::Diffusion),
                         [](const auto& info) {
                           return info.param == Dither::None      ? "None"
                                  : info.param == Dither::Ordered ? "Ordered"
                                                                  : "Diffusion";
                         });

}  // namespace
}  // namespace quillark
