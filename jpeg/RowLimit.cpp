#include "jpeg/RowLimit.h"

#include <algorithm>
#include <optional>

#include "io/ByteReader.h"

namespace quillark::jpeg {
namespace {

struct FrameHeight {
  uint64_t offset;
  int height;
  int maxVSamp;
};

bool IsDecodableFrame(int marker) {
  return marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC9 || marker == 0xCA;
}

bool IsStandalone(int marker) {
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Tables, restart interval, DNL, application segments and comments.
bool IsTableOrMisc(int marker) {
  return marker == 0xC4 || marker == 0xCC || marker == 0xDB || marker == 0xDC || marker == 0xDD ||
         (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
}

// Walks the markers as the decoder does (bytes between markers skipped, every segment by
// its length) to the first frame header. The walk only matters for files whose header
// the decoder has read, where the decoder found that same segment.
std::optional<FrameHeight> FindFrameHeight(TFileStream& file) {
  TByteReader walk(file);
  uint8_t byte = 0;
  if (!walk.Next(byte) || byte != 0xFF || !walk.Next(byte) || byte != 0xD8) return std::nullopt;
  while (true) {
    do {
      if (!walk.Next(byte)) return std::nullopt;
    } while (byte != 0xFF);
    do {
      if (!walk.Next(byte)) return std::nullopt;
    } while (byte == 0xFF);
    const int marker = byte;
    if (marker == 0 || IsStandalone(marker)) continue;
    // Length, precision, height, width, component count, then three bytes a component.
    const uint64_t segment = walk.Offset();
    uint8_t header[8];
    const int needed = IsTableOrMisc(marker) ? 2 : 8;
    for (int i = 0; i < needed; ++i) {
      if (!walk.Next(header[i])) return std::nullopt;
    }
    const size_t length = size_t{header[0]} << 8 | header[1];
    if (IsTableOrMisc(marker)) {
      walk.Skip(std::max<size_t>(length, 2) - 2);
      continue;
    }
    if (!IsDecodableFrame(marker)) return std::nullopt;
    const int components = header[7];
    int maxVSamp = 1;
    for (int c = 0; c < components; ++c) {
      uint8_t component[3];
      for (uint8_t& part : component) {
        if (!walk.Next(part)) return std::nullopt;
      }
      maxVSamp = std::max(maxVSamp, component[1] & 15);
    }
    return FrameHeight{segment + 3, header[3] << 8 | header[4], maxVSamp};
  }
}

}  // namespace

DecoderInput InputForRows(TFileStream& file, int rows) {
  DecoderInput input{&file};
  const std::optional<FrameHeight> frame = FindFrameHeight(file);
  if (!frame) return input;
  // Two MCU rows below the last needed one hold everything its samples depend on: the
  // next block row for smoothing, the next sample row for upsampling.
  const int mcuHeight = 8 * frame->maxVSamp;
  const int height = ((rows + mcuHeight - 1) / mcuHeight + 2) * mcuHeight;
  if (height >= frame->height) return input;
  input.patched = true;
  input.patchOffset = frame->offset;
  input.patch[0] = static_cast<uint8_t>(height >> 8);
  input.patch[1] = static_cast<uint8_t>(height);
  return input;
}

}  // namespace quillark::jpeg
