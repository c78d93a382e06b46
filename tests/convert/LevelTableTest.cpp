// A level table from a reader that hands over less than the table's size: what it leaves out
// is white, as in an RGB565 table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/ConvertPicture.h"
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
  ShortPicture picture(4, 3);
  ConversionRequest request{dir / "pic.bmp", dir / "pic.c", "pic", false, 6, 10};
  request.format = &kPagesFormat;
  std::vector<uint8_t> bytes;
  TextFile file;
  EXPECT_EQ(ConvertLevelPicture(picture, file, request, &bytes), 12u);
  // Columns 0 to 3 black in rows 0 to 2, the rest lit: pages of 8 and 2 rows.
  const std::vector<uint8_t> expected{0xF8, 0xF8, 0xF8, 0xF8, 0xFF, 0xFF,
                                      0x03, 0x03, 0x03, 0x03, 0x03, 0x03};
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(ReadFile(dir / "pic.c"),
            "const uint8_t pic[] PROGMEM =  //pages: 1 bit a pixel, pages of 8 rows, bit 0 the "
            "top row, 6x10 px\r\n{\r\n0xF8,0xF8,0xF8,0xF8,0xFF,0xFF,0x03,0x03,0x03,0x03,0x03,0x03,"
            "};\r\n");
}

}  // namespace
}  // namespace quillark
