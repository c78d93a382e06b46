#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "picture/Colour.h"
#include "preview/PlanesReadBack.h"
#include "preview/PreviewError.h"
#include "tests/preview/ShownRows.h"

namespace quillark {
namespace {

constexpr uint32_t kYellow = RGB(255, 255, 0);
constexpr std::array<uint32_t, 3> kInks = {kBlack, kWhite, kYellow};

// What a planes table's bytes show through the read-back, handed over one at a time.
Raster PlanesPicture(const std::vector<uint8_t>& bytes, int width, int height, bool inverted) {
  testing::ShownRows rows(width);
  PlanesReadBack readBack(width, height, inverted, kInks, rows);
  for (const uint8_t byte : bytes) {
    const DataUnit unit = byte;
    readBack.Take(&unit, 1);
  }
  readBack.Finish();
  return rows.Picture();
}

// 3 x 2: the black plane's two rows, then the colour plane's; where both ink, black.
const std::vector<uint8_t> kPlanes = {0b10000000, 0b01100000, 0b01000000, 0b00100000};

TEST(PlanesReadBackTest, ShowsEachPixelsInk) {
  const std::vector<uint32_t> shown = {kBlack, kYellow, kWhite, kWhite, kBlack, kBlack};
  EXPECT_EQ(PlanesPicture(kPlanes, 3, 2, false).colours, shown);
  std::vector<uint8_t> inverted;
  for (const uint8_t byte : kPlanes)
    inverted.push_back(static_cast<uint8_t>(~byte));
  EXPECT_EQ(PlanesPicture(inverted, 3, 2, true).colours, shown);
}

TEST(PlanesReadBackTest, RefusesBytesThatAreNotBothPlanes) {
  EXPECT_THROW(PlanesPicture({0x00, 0x00, 0x00}, 3, 2, false), EPreview);
  EXPECT_THROW(PlanesPicture({0x00, 0x00, 0x00, 0x00, 0x00}, 3, 2, false), EPreview);
}

}  // namespace
}  // namespace quillark
