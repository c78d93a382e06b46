// Reads every row of a JPEG through the reader, as a conversion does, and prints a checksum of
// the colours: jpeg-rows PICTURE. Run under peak-memory for the reader's memory on its own.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <numeric>

#include "jpeg/JPEGImage.h"

namespace {

class Checksum final : public quillark::RowSink {
 public:
  explicit Checksum(int width) : width_(width) {}
  // A sum a row, which the compiler vectorises, then the rows in order: cheap next to the
  // decoding that it measures.
  void TakeRow(int, const uint32_t* colours, const uint8_t*) override {
    sum_ = sum_ * 31 + std::accumulate(colours, colours + width_, uint64_t{0});
  }
  uint64_t Sum() const { return sum_; }

 private:
  int width_;
  uint64_t sum_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: jpeg-rows PICTURE\n");
    return 2;
  }
  try {
    quillark::TJPEGImage picture{{65535, 65535}};
    picture.LoadFromFile(argv[1]);
    Checksum checksum(picture.Width());
    picture.ReadRows(checksum);
    std::printf("%dx%d %016llx\n", picture.Width(), picture.Height(),
                static_cast<unsigned long long>(checksum.Sum()));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "jpeg-rows: %s\n", error.what());
    return 1;
  }
  return 0;
}
