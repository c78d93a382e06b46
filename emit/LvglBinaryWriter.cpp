/*
 * Writes an image's header and then its data through a buffer of 64 KiB. The constructor puts the
 * header into the buffer, Take appends to it and hands it on when full, and Close must follow to
 * write the remainder.
 */
#include "emit/LvglBinaryWriter.h"

#include <string_view>

namespace quillark {
namespace {

constexpr size_t kHeldAtOnce = 64 * 1024;
constexpr uint8_t kLvgl9Magic = 0x19;  // LV_IMAGE_HEADER_MAGIC

void PutLittleEndian(std::vector<char>& bytes, uint32_t value, int count) {
  for (int i = 0; i < count; ++i)
    bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

}  // namespace

LvglBinaryWriter::LvglBinaryWriter(TextFile& file, const LvglImage& image) : file_(file) {
  held_.reserve(kHeldAtOnce);
  const auto width = static_cast<uint32_t>(image.width);
  const auto height = static_cast<uint32_t>(image.height);
  if (image.version == 9) {
    PutLittleEndian(held_, kLvgl9Magic, 1);
    PutLittleEndian(held_, static_cast<uint32_t>(image.id), 1);
    PutLittleEndian(held_, image.Flags(), 2);
    PutLittleEndian(held_, width, 2);
    PutLittleEndian(held_, height, 2);
    PutLittleEndian(held_, static_cast<uint32_t>(image.stride), 2);
    PutLittleEndian(held_, 0, 2);
  } else {
    // For example, id 4, width 100 and height 50 give 4 + 102400 + 104857600 = 0x06419004, stored
    // as the bytes 04 90 41 06. Width and height must fit in 11 bits each, or the width runs into
    // the height's bits.
    PutLittleEndian(held_, (static_cast<uint32_t>(image.id) & 0x1F) | width << 10 | height << 21,
                    4);
  }
  units_ = held_.size();
}

void LvglBinaryWriter::Take(const DataUnit* bytes, size_t count) {
  units_ += count;
  for (size_t i = 0; i < count; ++i) {
    held_.push_back(static_cast<char>(bytes[i]));
    if (held_.size() == kHeldAtOnce) HandOn();
  }
}

void LvglBinaryWriter::HandOn() {
  file_.Write(std::string_view(held_.data(), held_.size()));
  held_.clear();
}

void LvglBinaryWriter::Close(const std::vector<uint8_t>*) {
  HandOn();
}

}  // namespace quillark
