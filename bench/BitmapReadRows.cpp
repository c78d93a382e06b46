// Reads a bitmap's rows through an area of its whole size (up to 65535 a side) and discards them,
// for measuring the reader's peak memory: bitmap-read-rows PICTURE.bmp
#include <cstdio>

#include "bmp/Bitmap.h"
#include "io/Exception.h"
#include "picture/RowSink.h"

int main(int argc, char** argv) {
  using namespace quillark;
  if (argc != 2) {
    std::fprintf(stderr, "usage: bitmap-read-rows PICTURE.bmp\n");
    return 2;
  }
  struct Counted final : RowSink {
    void TakeRow(int, const uint32_t* colours, const uint8_t*) override { sum += colours[0]; }
    uint64_t sum = 0;
  } rows;
  try {
    TBitmap bitmap{{65535, 65535}};
    bitmap.LoadFromFile(argv[1]);
    bitmap.ReadRows(rows);
  } catch (const Exception& error) {
    std::fprintf(stderr, "bitmap-read-rows: %s\n", error.Message().c_str());
    return 1;
  }
  std::printf("%llu\n", static_cast<unsigned long long>(rows.sum));
  return 0;
}
