#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "io/FileStream.h"

namespace quillark::png {

// A PNG file's bytes as the decoder reads them, from the start, through a buffer and up to a
// limit, edited on the way so that nothing the reader has no use for can refuse the file: the
// ancillary chunks other than tRNS (text, colour profiles, Exif and the like, however many)
// are left out, and a palette longer than the picture's depth can index, or a tRNS longer than
// the palette, is cut to the entries that can show, as common decoders read them. The skipped
// bytes count against the limit as read ones do.
class ChunkSource {
 public:
  enum class Outcome { Done, End, TooLong };

  explicit ChunkSource(TFileStream& stream);

  // The most bytes of the file read or skipped.
  void SetLimit(uint64_t bytes) { limit_ = bytes; }
  uint64_t Limit() const { return limit_; }
  // The first bytes of the file, up to `count`, before anything has been read.
  std::string_view Start(size_t count);
  // Hands over the next `length` bytes: Done, or End when the file ends before them, or TooLong
  // when they would pass the limit. A failing read raises EFReadError.
  Outcome Read(uint8_t* destination, size_t length);

 private:
  static constexpr size_t kBufferSize = 64 * 1024;

  // The file's own bytes: fewer than `count` only at its end or at the limit.
  size_t ReadRaw(uint8_t* destination, size_t count);
  // Passes over `count` bytes of the file; false at its end or at the limit.
  bool SkipRaw(uint64_t count);
  // Reads the next chunk's length and type and decides what the decoder gets of it.
  void NextChunk();
  // Reads the chunk whose length and type are in `header` and readies it for the decoder, its
  // data cut to `length` bytes.
  void ForwardChunk(const uint8_t* header, uint32_t fileLength, uint32_t length);

  TFileStream& stream_;
  std::unique_ptr<uint8_t[]> buffer_;
  size_t next_ = 0;
  size_t end_ = 0;
  uint64_t consumed_ = 0;
  uint64_t limit_ = UINT64_MAX;
  bool tooLong_ = false;
  bool ended_ = false;
  // Bytes made for the decoder (a chunk's length and type, an edited chunk), handed over
  // before the file's own.
  std::string pending_;
  size_t pendingAt_ = 0;
  // File bytes to hand over as they are: the signature first, then each chunk's data and
  // checksum.
  uint64_t passThrough_ = 8;
  bool headerSeen_ = false;
  // From the header: whether the picture has a palette, and how many entries its depth
  // indexes.
  bool palettePicture_ = false;
  uint32_t indexable_ = 256;
  std::optional<uint32_t> paletteEntries_;
};

}  // namespace quillark::png
