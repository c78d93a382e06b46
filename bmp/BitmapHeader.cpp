/*
 * Turns the start of a bitmap file into a checked BitmapHeader. ReadBitmapHeader reads forward
 * through the stream: the file header, the size field that selects the core or the information
 * layout, the fields, then the colour masks. Compression is settled before CheckFields, which
 * depends on it, and the table's start is fixed last because masks may push it back.
 * PaletteEntries and PixelStart then work from those stored positions without touching the file.
 */
#include "bmp/BitmapHeader.h"

#include <algorithm>
#include <climits>

#include "bmp/InvalidGraphic.h"
#include "io/Exception.h"

namespace quillark {
namespace {

constexpr uint64_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kMaskBytes = 12;
constexpr uint32_t kMaxPaletteEntries = 256;

// Little-endian fields are put together byte by byte, so neither the host's byte order nor the
// alignment of the buffer matters.
uint16_t U16(const uint8_t* bytes) {
  return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

uint32_t U32(const uint8_t* bytes) {
  return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
         uint32_t{bytes[3]} << 24;
}

int32_t I32(const uint8_t* bytes) {
  return static_cast<int32_t>(U32(bytes));
}

// Headers that hold the colour masks in their bytes 40 to 51.
bool HoldsMasks(uint32_t headerSize) {
  return headerSize == 52 || headerSize == 56 || headerSize == 108 || headerSize == 124;
}

void Require(bool condition) {
  if (!condition) throw EInvalidGraphic();
}

// Each accepted code is tied to the bit depths it can go with. A core header has no such field and
// arrives here as 0.
BitmapCompression CompressionOf(uint32_t field, int bitCount) {
  switch (field) {
    case 0:
      return BitmapCompression::None;
    case 1:
      Require(bitCount == 8);
      return BitmapCompression::Rle8;
    case 2:
      Require(bitCount == 4);
      return BitmapCompression::Rle4;
    case 3:
      Require(bitCount == 16 || bitCount == 32);
      return BitmapCompression::Bitfields;
    default:
      throw EInvalidGraphic();
  }
}

std::array<uint32_t, 3> PlainMasks(int bitCount) {
  if (bitCount == 16) return {0x7C00, 0x03E0, 0x001F};
  return {0xFF0000, 0xFF00, 0xFF};
}

std::array<uint32_t, 3> ReadMasks(TFileStream& stream) {
  uint8_t bytes[kMaskBytes];
  stream.ReadBuffer(bytes, sizeof bytes);
  return {U32(bytes), U32(bytes + 4), U32(bytes + 8)};
}

void ReadCoreHeader(TFileStream& stream, BitmapHeader& header) {
  // The caller has already consumed the 4-byte size field, so offsets here count from the byte
  // after it.
  uint8_t bytes[kCoreHeaderSize - 4];
  stream.ReadBuffer(bytes, sizeof bytes);
  header.width = U16(bytes);
  header.height = U16(bytes + 2);
  Require(U16(bytes + 4) == 1);
  header.bitCount = U16(bytes + 6);
  header.entrySize = 3;
  // The bit count is not checked until CheckFields, but HasPalette limits the shift to 8. A 4 bit
  // picture gets 16 entries.
  if (header.HasPalette()) header.tableEntries = 1u << header.bitCount;
}

// Returns the compression field, which only an information header has.
uint32_t ReadInfoHeader(TFileStream& stream, BitmapHeader& header) {
  uint8_t bytes[kInfoHeaderSize - 4];
  stream.ReadBuffer(bytes, sizeof bytes);
  const int32_t width = I32(bytes);
  const int32_t height = I32(bytes + 4);
  Require(width >= 0);
  // A top-down height of -2^31 has no natural height in an int.
  Require(height != INT32_MIN);
  header.width = width;
  header.height = height < 0 ? -height : height;
  header.topDown = height < 0;
  Require(U16(bytes + 8) == 1);
  header.bitCount = U16(bytes + 10);
  const uint32_t coloursUsed = U32(bytes + 28);
  header.tableEntries = coloursUsed;
  // Zero colours used stands for a full palette, so an 8 bit picture gets 256 entries.
  if (header.bitCount <= 8 && coloursUsed == 0) header.tableEntries = 1u << header.bitCount;
  return U32(bytes + 12);
}

void CheckFields(const BitmapHeader& header) {
  const int bits = header.bitCount;
  Require(bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32);
  // ColourTable reads into a buffer of fixed size, so a larger palette must be refused here. A
  // direct-colour picture may declare more, as its table is never loaded.
  Require(!header.HasPalette() || header.tableEntries <= kMaxPaletteEntries);
  // The run-length decoder counts its rows from the bottom, so it has no way to place a top-down
  // picture.
  Require(!(header.IsRunLength() && header.topDown));
}

}  // namespace

uint32_t BitmapHeader::PaletteEntries() const {
  if (!HasPalette()) return 0;
  // This case must come first: the unsigned subtraction below would wrap.
  if (pixelOffset < tableStart) return tableEntries;
  // With the table at 54, pixels at 118 and 4-byte entries, only (118 - 54) / 4 = 16 entries fit,
  // even if 256 are declared.
  return static_cast<uint32_t>(
      std::min<uint64_t>(tableEntries, (pixelOffset - tableStart) / entrySize));
}

uint64_t BitmapHeader::PixelStart() const {
  // An offset inside the headers cannot be meant; the pixels then follow the table.
  if (pixelOffset >= tableStart) return pixelOffset;
  // The product is taken in 64 bits because a direct-colour picture's entry count is unchecked.
  // For 256 entries of 4 bytes at 54, the pixels start at 1078.
  return tableStart + uint64_t{tableEntries} * entrySize;
}

BitmapHeader ReadBitmapHeader(TFileStream& stream) {
  uint8_t fileHeader[kFileHeaderSize];
  stream.ReadBuffer(fileHeader, sizeof fileHeader);
  Require(fileHeader[0] == 'B' && fileHeader[1] == 'M');

  BitmapHeader header;
  header.pixelOffset = U32(fileHeader + 10);
  uint8_t sizeField[4];
  stream.ReadBuffer(sizeField, sizeof sizeField);
  const uint32_t headerSize = U32(sizeField);
  uint32_t compression = 0;
  if (headerSize == kCoreHeaderSize) {
    ReadCoreHeader(stream, header);
  } else {
    Require(headerSize >= kInfoHeaderSize);
    compression = ReadInfoHeader(stream, header);
  }
  header.compression = CompressionOf(compression, header.bitCount);
  CheckFields(header);

  const uint64_t headerEnd = kFileHeaderSize + headerSize;
  header.tableStart = headerEnd;
  header.masks = PlainMasks(header.bitCount);
  // The stream stands just after the first 40 header bytes, exactly where these masks begin, so no
  // seek is needed.
  if (header.compression == BitmapCompression::Bitfields && HoldsMasks(headerSize)) {
    header.masks = ReadMasks(stream);
  }
  // A header may declare more bytes than were read above, so its full length is checked against
  // the file separately.
  if (stream.Size() < headerEnd) throw EReadError();
  // Here the masks follow the header and move the table: a 40-byte header ends at 54, its masks at
  // 66, and the table starts there.
  if (header.compression == BitmapCompression::Bitfields && !HoldsMasks(headerSize)) {
    stream.Seek(headerEnd);
    header.masks = ReadMasks(stream);
    header.tableStart += kMaskBytes;
  }
  return header;
}

}  // namespace quillark
