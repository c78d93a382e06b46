/*
 * Recognises a picture's kind from its first bytes by comparing them with a constant table of
 * signatures. The same table, filtered to the entries that have a reader, yields the list of
 * readable kinds for messages.
 */
#include "open/PictureSignature.h"

#include <algorithm>
#include <vector>

namespace quillark {
namespace {

// A signature: bytes at an offset from the file's start.
struct Mark {
  size_t offset;
  std::string_view bytes;
};

struct KnownKind {
  PictureSignature signature;
  Mark marks[2];  // all of them must match; an empty mark matches anything
};

using namespace std::string_view_literals;

// The sv suffix keeps zero bytes in a mark's length. Without it MM\0* would shrink to MM, and a
// mark starting with \0 would become empty and match every file. Marks must also end within
// kSignatureBytes; the furthest here end at byte 12.
const KnownKind kKnownKinds[] = {
    {{"BMP", PictureKind::Bitmap, "bmp"}, {{0, "BM"sv}, {}}},
    {{"JPEG", PictureKind::Jpeg, "jpg"}, {{0, "\xFF\xD8\xFF"sv}, {}}},
    {{"PNG", PictureKind::Png, "png"}, {{0, "\x89PNG\r\n\x1A\n"sv}, {}}},
    {{"GIF", std::nullopt, "gif"}, {{0, "GIF8"sv}, {}}},
    {{"WebP", std::nullopt, "webp"}, {{0, "RIFF"sv}, {8, "WEBP"sv}}},
    {{"TIFF", std::nullopt, "tif"}, {{0, "II*\0"sv}, {}}},
    {{"TIFF", std::nullopt, "tif"}, {{0, "MM\0*"sv}, {}}},
    {{"AVIF", std::nullopt, "avif"}, {{4, "ftypavi"sv}, {}}},
    {{"HEIF", std::nullopt, "heic"}, {{4, "ftyphei"sv}, {}}},
    {{"HEIF", std::nullopt, "heic"}, {{4, "ftypmif1"sv}, {}}},
    {{"JPEG 2000", std::nullopt, "jp2"}, {{0, "\0\0\0\x0CjP  "sv}, {}}},
    {{"JPEG 2000", std::nullopt, "j2k"}, {{0, "\xFF\x4F\xFF\x51"sv}, {}}},
    {{"JPEG XL", std::nullopt, "jxl"}, {{0, "\xFF\x0A"sv}, {}}},
    {{"JPEG XL", std::nullopt, "jxl"}, {{0, "\0\0\0\x0CJXL "sv}, {}}},
    {{"QOI", std::nullopt, "qoi"}, {{0, "qoif"sv}, {}}},
};

bool Matches(std::span<const uint8_t> start, const Mark& mark) {
  if (mark.bytes.empty()) return true;
  // Too few bytes is a mismatch, not an error: WEBP at offset 8 needs 12 bytes.
  if (start.size() < mark.offset + mark.bytes.size()) return false;
  // The cast matters where char is signed: there \xFF is -1 and would never equal the byte 255.
  return std::equal(mark.bytes.begin(), mark.bytes.end(), start.begin() + mark.offset,
                    [](char want, uint8_t have) { return static_cast<uint8_t>(want) == have; });
}

}  // namespace

// The first matching row wins. The result points into the static table, so callers must not free
// it.
const PictureSignature* SignatureOf(std::span<const uint8_t> start) {
  for (const KnownKind& kind : kKnownKinds) {
    if (std::all_of(std::begin(kind.marks), std::end(kind.marks),
                    [&](const Mark& mark) { return Matches(start, mark); }))
      return &kind.signature;
  }
  return nullptr;
}

std::string KindsRead() {
  std::vector<std::string_view> names;
  for (const KnownKind& kind : kKnownKinds) {
    const PictureSignature& signature = kind.signature;
    if (signature.reader && std::find(names.begin(), names.end(), signature.name) == names.end())
      names.push_back(signature.name);
  }
  std::string kinds;
  for (size_t i = 0; i < names.size(); ++i) {
    // With three names, the second gets a comma before it and the third gets the word and; a
    // single name gets no separator.
    if (i > 0) kinds += i + 1 == names.size() ? " and " : ", ";
    kinds += names[i];
  }
  return kinds;
}

}  // namespace quillark
