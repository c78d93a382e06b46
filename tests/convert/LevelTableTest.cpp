// A level table from a reader that hands over less than the picture's size: what it leaves
// out is white, as in an RGB565 table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "convert/Convert.h"
#include "open/OpenPicture.h"
#include "tests/convert/RequestFor.h"
#include "tests/support/ArrayValues.h"
#include "tests/support/TempDir.h"

namespace quillark {
namespace {

using testing::ReadFile;
using testing::TempDir;

// A picture `columns` wide whose reader hands over only its first `rows` rows, all black.
class ShortPicture final : public TGraphic {
 public:
  ShortPicture(int columns, int rows) : TGraphic({columns, rows}), columns_(columns), rows_(rows) {}
  void LoadFromFile(const std::string&) override {}
  int Width() const override { return columns_; }
  int Height() const override { return rows_; }
  const Raster& Visible() override { return raster_; }
  void ReadRows(RowSink& sink) override {
    const std::vector<uint32_t> black(static_cast<size_t>(columns_), kBlack);
    for (int y = 0; y < rows_; ++y)
      sink.TakeRow(y, black.data(), nullptr);
  }

 private:
  int columns_, rows_;
  Raster raster_;
};

TEST(LevelTableTest, WhatTheReaderLeavesOutIsWhite) {
  TempDir dir;
  const std::unique_ptr<RowSource> picture =
      SourceOf(std::make_unique<ShortPicture>(4, 3), {6, 10});
  const Result result =
      Convert(testing::RequestFor(dir / "pic.bmp", dir / "pic.c", "pic", "pages"), *picture);
  EXPECT_EQ(result.units, 12u);
  EXPECT_FALSE(result.compressed);
  // Columns 0 to 3 black in rows 0 to 2, the rest lit: pages of 8 and 2 rows.
  const std::vector<uint8_t> expected{0xF8, 0xF8, 0xF8, 0xF8, 0xFF, 0xFF,
                                      0x03, 0x03, 0x03, 0x03, 0x03, 0x03};
  const std::string text = ReadFile(dir / "pic.c");
  EXPECT_EQ(testing::ArrayBytes(text, "const uint8_t pic[] PROGMEM ="), expected);
  EXPECT_EQ(text,
            "const uint8_t pic[] PROGMEM =  //pages: 1 bit a pixel, pages of 8 rows, bit 0 the "
            "top row, 6x10 px\r\n{\r\n0xF8,0xF8,0xF8,0xF8,0xFF,0xFF,0x03,0x03,0x03,0x03,0x03,0x03,"
            "};\r\n");
}

}  // namespace
}  // namespace quillark
