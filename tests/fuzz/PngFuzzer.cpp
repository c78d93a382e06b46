// Loads any bytes as a PNG and draws what loads; the reader may refuse the input with a
// PNG error, and a picture that decodes must come with exactly its visible part, and alpha for
// every pixel of it or none; its rows, read again, must be that part's, from the top. The same
// bytes are read as rows with a larger area too, within the same budget. The checksums of the
// input's whole chunks are set right first: a mutation of a chunk would otherwise end at its
// checksum, short of the decoding behind it (damaged checksums have tests of their own).
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "picture/Canvas.h"
#include "picture/RowSink.h"
#include "png/PngError.h"
#include "png/PngImage.h"
#include "tests/fuzz/FuzzInputFile.h"
#include "tests/fuzz/SameRows.h"

namespace {

uint32_t BigEndian32(const uint8_t* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// Rewrites the checksum of every chunk after the signature that lies wholly in the bytes.
void FixChecksums(std::vector<uint8_t>& bytes) {
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const uint64_t length = BigEndian32(&bytes[at]);
    if (length > bytes.size() - at - 12) return;
    const auto crc = static_cast<uint32_t>(crc32(0, &bytes[at + 4], static_cast<uInt>(length + 4)));
    uint8_t* stored = &bytes[at + 8 + length];
    for (int i = 0; i < 4; ++i)
      stored[i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    at += 12 + length;
  }
}

// Counts the rows handed over, each checked for its place.
class CountedRows final : public quillark::RowSink {
 public:
  void TakeRow(int y, const uint32_t* colours, const uint8_t*) override {
    if (y != rows_++ || colours == nullptr) std::abort();
  }
  int Rows() const { return rows_; }

 private:
  int rows_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillark;
  static fuzzing::FuzzInputFile input;
  std::vector<uint8_t> bytes(data, data + size);
  FixChecksums(bytes);
  const std::string& path = input.Hold(bytes.data(), bytes.size());
  TPngImage picture{TCanvas::kSize};
  TCanvas canvas;
  try {
    picture.LoadFromFile(path);
    canvas.Draw(0, 0, picture);
  } catch (const EPNG&) {
    return 0;
  }
  // The file's own palette, read apart from its pixels, holds no more than PLTE can.
  try {
    if (picture.FilePalette().size() > 256) std::abort();
  } catch (const EPNG&) {
    return 0;
  }
  const Raster& visible = picture.Visible();
  const size_t pixels = static_cast<size_t>(visible.width) * visible.height;
  const bool sized = picture.Width() > 0 && picture.Height() > 0 &&
                     visible.width == std::min(picture.Width(), TCanvas::kWidth) &&
                     visible.height == std::min(picture.Height(), TCanvas::kHeight) &&
                     visible.colours.size() == pixels &&
                     (visible.alpha.empty() || visible.alpha.size() == pixels);
  if (!sized) std::abort();
  fuzzing::SameRows rows(visible);
  picture.ReadRows(rows);
  if (rows.Rows() != visible.height) std::abort();

  // With a larger area: decoded as far as the budget lets it, or refused.
  constexpr Extent kLarger{1024, 1024};
  TPngImage larger{kLarger};
  CountedRows counted;
  try {
    larger.LoadFromFile(path);
    larger.ReadRows(counted);
  } catch (const EPNG&) {
    return 0;
  }
  if (counted.Rows() != std::min(larger.Height(), kLarger.height)) std::abort();
  return 0;
}
