#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "io/FileStream.h"
#include "png/PngFormat.h"

struct spng_ctx;

namespace quillark::png {

// Where one scanline's pixels go: its pass and the picture row it belongs to.
struct ScanlinePlace {
  int pass = 0;
  uint32_t row = 0;
};

// A libspng decoder reading a PNG file from its start through a ChunkSource, with bounds on the
// picture's width and on the bytes read. Every failure raises EPNG with the reason in words.
// Calling order: ReadHeader, LimitReading, StartImage, ReadScanline..., ReadChunksAfterImage.
class PngContext {
 public:
  explicit PngContext(TFileStream& stream);
  ~PngContext();
  PngContext(const PngContext&) = delete;
  PngContext& operator=(const PngContext&) = delete;

  // Checks the signature and reads the header.
  PngHeader ReadHeader();
  // Refuses the file once more than `bytes` of it would be read (kMaxFileBytes until then).
  void LimitReading(uint64_t bytes);
  // Reads the chunks before the image data and readies the first scanline.
  PngColours StartImage();
  // Decodes the next scanline into `samples`, as the file stores them (16-bit samples with
  // their high byte first, samples of less than 8 bits packed), ScanlineBytes(width) - 1
  // bytes; false when the image holds no more.
  bool ReadScanline(std::vector<uint8_t>& samples, ScanlinePlace& place);
  // Reads the chunks after the image data, up to IEND; this checks the last IDAT's checksum.
  void ReadChunksAfterImage();

 private:
  class Source;

  void Check(int error) const;

  std::unique_ptr<Source> source_;
  std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> context_;
};

}  // namespace quillark::png
