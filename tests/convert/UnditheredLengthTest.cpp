#include <gtest/gtest.h>

#include "picture/Raster.h"
#include "convert/ConvertPicture.h"
#include "tests/support/FakePicture.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

class CompressedLengthTest : public ::testing::TestWithParam<Dither> {};

// A smooth ramp: runs that dithering breaks up, each way differently. What a dithered
// conversion counts alongside is the length of the undithered table.
TEST_P(CompressedLengthTest, CountsTheUnditheredLengthAlongside) {
  Raster ramp{60, 20, {}};
  for (int i = 0; i < 60 * 20; ++i)
    ramp.colours.push_back(RGB(static_cast<uint8_t>(i % 60), 90, static_cast<uint8_t>(i / 60)));
  testing::FakePicture picture(ramp);
  testing::TempDir dir;
  ConversionRequest request{dir / "ramp.bmp", dir / "ramp.c", "ramp", true, 60, 20};
  TextFile file;
  const uint32_t plain = ConvertPicture(picture, file, request);
  request.dither = GetParam();
  uint32_t undithered = 0;
  ConvertPicture(picture, file, request, nullptr, &undithered);
  EXPECT_EQ(undithered, plain);
}

INSTANTIATE_TEST_SUITE_P(Dithers, CompressedLengthTest,
                         ::testing::Values(Dither::None, Dither::Ordered, Dither::Diffusion),
                         [](const auto& info) {
                           return info.param == Dither::None      ? "None"
                                  : info.param == Dither::Ordered ? "Ordered"
                                                                  : "Diffusion";
                         });

}  // namespace
}  // namespace quillark
