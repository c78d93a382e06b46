#include "jpeg/RowLimit.h"

#include <algorithm>
#include <optional>

namespace quillark::jpeg {
namespace {

struct FrameHeight {
  size_t offset;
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
std::optional<FrameHeight> FindFrameHeight(const std::vector<uint8_t>& bytes) {
  const size_t size = bytes.size();
  if (size < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
  size_t at = 2;
  while (true) {
    while (at < size && bytes[at] != 0xFF)
      ++at;
    while (at < size && bytes[at] == 0xFF)
      ++at;
    if (at >= size) return std::nullopt;
    const int marker = bytes[at++];
    if (marker == 0 || IsStandalone(marker)) continue;
    if (at + 2 > size) return std::nullopt;
    const size_t length = size_t{bytes[at]} << 8 | bytes[at + 1];
    if (IsTableOrMisc(marker)) {
      at += std::max<size_t>(length, 2);
      continue;
    }
    if (!IsDecodableFrame(marker)) return std::nullopt;
    // Length, precision, height, width, component count, then three bytes a component.
    if (at + 8 > size) return std::nullopt;
    const int components = bytes[at + 7];
    if (at + 8 + 3 * size_t(components) > size) return std::nullopt;
    int maxVSamp = 1;
    for (int c = 0; c < components; ++c) {
      maxVSamp = std::max(maxVSamp, bytes[at + 8 + 3 * c + 1] & 15);
    }
    return FrameHeight{at + 3, bytes[at + 3] << 8 | bytes[at + 4], maxVSamp};
  }
}

}  // namespace

InputBytes InputForRows(const std::vector<uint8_t>& bytes, int rows) {
  InputBytes input{bytes.data(), bytes.size()};
  const std::optional<FrameHeight> frame = FindFrameHeight(bytes);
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
