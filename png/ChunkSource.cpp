/*
 * Feeds a PNG decoder the file's bytes with some chunks dropped or shortened. Read empties
 * pending_ first, then copies passThrough_ bytes straight from the file, and calls NextChunk once
 * both are used up. NextChunk skips a chunk, queues its header and lets its body pass through, or
 * has ForwardChunk rebuild it whole in pending_. ReadRaw and SkipRaw share one buffer and charge
 * the bytes they take to consumed_, which limit_ bounds.
 */
#include "png/ChunkSource.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace quillark::png {
namespace {

// Each byte but the last is widened before its shift, so a high first byte cannot land in an int's
// sign bit. Bytes 0, 0, 1, 2 give 258.
uint32_t BigEndian32(const uint8_t* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

void AppendBigEndian32(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out += static_cast<char>(value >> shift);
}

// `header` holds the four length bytes and then the type; `type` must have at least four
// characters.
bool IsType(const uint8_t* header, std::string_view type) {
  return std::memcmp(header + 4, type.data(), 4) == 0;
}

// The checksum of a chunk's type and data.
uint32_t ChunkCrc(const uint8_t* type, const uint8_t* data, uint32_t length) {
  // The checksum of the type seeds that of the data, which equals one run over both.
  uLong crc = crc32(0, type, 4);
  return static_cast<uint32_t>(crc32(crc, data, length));
}

// Chunk lengths above this are invalid; the decoder refuses them.
constexpr uint32_t kLargestChunk = 0x7FFFFFFF;

}  // namespace

// The stream is kept by reference, so it must outlive this object; reading starts at its beginning
// wherever it stood.
ChunkSource::ChunkSource(TFileStream& stream) : stream_(stream), buffer_(new uint8_t[kBufferSize]) {
  stream_.Seek(0);
}

// Fills the buffer without moving next_ or consumed_, so Read still delivers these bytes. The view
// points into the buffer and lasts until the next refill.
std::string_view ChunkSource::Start(size_t count) {
  if (consumed_ == 0 && end_ == 0) end_ = stream_.Read(buffer_.get(), kBufferSize);
  return {reinterpret_cast<const char*>(buffer_.get()), std::min(count, end_)};
}

size_t ChunkSource::ReadRaw(uint8_t* destination, size_t count) {
  // Subtracting avoids the overflow that consumed_ + count could have, but needs consumed_ <=
  // limit_. A request crossing the limit is refused whole.
  if (count > limit_ - consumed_) {
    tooLong_ = true;
    return 0;
  }
  size_t done = 0;
  while (done < count) {
    if (next_ == end_) {
      next_ = 0;
      end_ = stream_.Read(buffer_.get(), kBufferSize);
      if (end_ == 0) break;
    }
    const size_t part = std::min(count - done, end_ - next_);
    std::memcpy(destination + done, buffer_.get() + next_, part);
    next_ += part;
    done += part;
  }
  consumed_ += done;
  return done;
}

bool ChunkSource::SkipRaw(uint64_t count) {
  // A chunk claiming more than the file holds ends with the file, whatever the limit.
  const uint64_t inBuffer = end_ - next_;
  // A position past the end counts as nothing unread, where the unsigned difference would wrap.
  const uint64_t unread =
      stream_.Size() > stream_.Position() ? stream_.Size() - stream_.Position() : 0;
  const uint64_t skipped = std::min(count, inBuffer + unread);
  if (skipped > limit_ - consumed_) {
    tooLong_ = true;
    return false;
  }
  consumed_ += skipped;
  if (skipped <= inBuffer) {
    next_ += skipped;
  } else {
    // The stream already stands after the buffered bytes, so only the rest is sought: skipping
    // 100,000 with 40,000 buffered moves it 60,000.
    stream_.Seek(stream_.Position() + (skipped - inBuffer));
    next_ = end_ = 0;
  }
  return skipped == count;
}

void ChunkSource::ForwardChunk(const uint8_t* header, uint32_t fileLength, uint32_t length) {
  std::string chunk(fileLength + 4, '\0');
  auto* bytes = reinterpret_cast<uint8_t*>(chunk.data());
  const size_t got = ReadRaw(bytes, chunk.size());
  // A chunk cut short goes on with its original header and what arrived. At the limit nothing
  // arrived, and Read tests tooLong_ before ended_.
  if (got < chunk.size()) {
    pending_.assign(reinterpret_cast<const char*>(header), 8);
    pending_.append(chunk, 0, got);
    ended_ = true;
    return;
  }
  // A wrong checksum stays wrong, for the decoder to refuse the chunk for it.
  const uint32_t damage = ChunkCrc(header + 4, bytes, fileLength) ^ BigEndian32(bytes + fileLength);
  pending_.clear();
  AppendBigEndian32(pending_, length);
  pending_.append(reinterpret_cast<const char*>(header) + 4, 4);
  pending_.append(chunk, 0, length);
  // An intact chunk has damage 0 and gets the right checksum for its cut data.
  AppendBigEndian32(pending_, ChunkCrc(header + 4, bytes, length) ^ damage);
}

void ChunkSource::NextChunk() {
  pending_.clear();
  pendingAt_ = 0;
  uint8_t header[8];
  while (true) {
    const size_t got = ReadRaw(header, sizeof header);
    if (got < sizeof header) {
      pending_.assign(reinterpret_cast<const char*>(header), got);
      ended_ = true;
      return;
    }
    const uint32_t length = BigEndian32(header);
    const bool ancillary = (header[4] & 0x20) != 0;
    // The first chunk is never dropped, so the decoder itself judges a file that doesn't start
    // with IHDR.
    if (!headerSeen_ || length > kLargestChunk || !ancillary || IsType(header, "tRNS")) break;
    if (!SkipRaw(uint64_t{length} + 4)) {
      ended_ = true;
      return;
    }
  }
  const uint32_t length = BigEndian32(header);
  if (!headerSeen_ && IsType(header, "IHDR") && length == 13) {
    headerSeen_ = true;
    ForwardChunk(header, length, length);
    // Only a complete IHDR has this size. Depth and colour type are bytes 8 and 9 of its data,
    // after the 8 header bytes.
    if (pending_.size() == 8 + 13 + 4) {
      const auto depth = static_cast<uint8_t>(pending_[8 + 8]);
      palettePicture_ = pending_[8 + 9] == 3;
      if (depth < 8) indexable_ = 1u << depth;
    }
    return;
  }
  headerSeen_ = true;
  if (palettePicture_ && IsType(header, "PLTE") && length % 3 == 0 && length <= 3 * 256) {
    // With 2-bit pixels a 256-entry palette is cut to 4 entries, 12 bytes.
    paletteEntries_ = std::min(length / 3, indexable_);
    ForwardChunk(header, length, 3 * *paletteEntries_);
    return;
  }
  // Needs the palette's count, so a tRNS that comes before PLTE passes unedited.
  if (palettePicture_ && IsType(header, "tRNS") && paletteEntries_ && length <= 256) {
    ForwardChunk(header, length, std::min(length, *paletteEntries_));
    return;
  }
  // Other chunks, image data included, are streamed and never held whole; the 4 is the checksum.
  pending_.assign(reinterpret_cast<const char*>(header), sizeof header);
  passThrough_ = uint64_t{length} + 4;
}

ChunkSource::Outcome ChunkSource::Read(uint8_t* destination, size_t length) {
  while (length > 0) {
    if (pendingAt_ < pending_.size()) {
      const size_t part = std::min(length, pending_.size() - pendingAt_);
      std::memcpy(destination, pending_.data() + pendingAt_, part);
      pendingAt_ += part;
      destination += part;
      length -= part;
      continue;
    }
    if (tooLong_) return Outcome::TooLong;
    if (ended_) return Outcome::End;
    if (passThrough_ == 0) {
      NextChunk();
      continue;
    }
    const size_t wanted = static_cast<size_t>(std::min<uint64_t>(length, passThrough_));
    const size_t got = ReadRaw(destination, wanted);
    passThrough_ -= got;
    destination += got;
    length -= got;
    // A short read below the limit means the file ended; the next turn of the loop reports it.
    if (got < wanted && !tooLong_) ended_ = true;
  }
  return Outcome::Done;
}

}  // namespace quillark::png
