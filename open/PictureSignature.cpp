#include "open/PictureSignature.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace quillark {
namespace {

// A signature: bytes at an offset from the file's start.
struct Mark {
  size_t offset;
  std::string_view bytes;
};

// A kind that Quillark does not read: its name and the marks its files begin with.
struct UnreadKind {
  std::string_view name;
  Mark marks[2];  // all of them must match; an empty mark matches anything
};

using namespace std::string_view_literals;

const UnreadKind kUnreadKinds[] = {
    {"WebP", {{0, "RIFF"sv}, {8, "WEBP"sv}}},
    {"TIFF", {{0, "II*\0"sv}, {}}},
    {"TIFF", {{0, "MM\0*"sv}, {}}},
    {"AVIF", {{4, "ftypavi"sv}, {}}},
    {"HEIF", {{4, "ftyphei"sv}, {}}},
    {"HEIF", {{4, "ftypmif1"sv}, {}}},
    {"JPEG 2000", {{0, "\0\0\0\x0CjP  "sv}, {}}},
    {"JPEG 2000", {{0, "\xFF\x4F\xFF\x51"sv}, {}}},
    {"JPEG XL", {{0, "\xFF\x0A"sv}, {}}},
    {"JPEG XL", {{0, "\0\0\0\x0CJXL "sv}, {}}},
    {"QOI", {{0, "qoif"sv}, {}}},
};

// The kind's name as the messages write it: "PNG".
std::string Capitals(std::string_view name) {
  std::string capitals(name);
  for (char& c : capitals)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return capitals;
}

bool Matches(std::span<const uint8_t> start, const Mark& mark) {
  if (mark.bytes.empty()) return true;
  if (start.size() < mark.offset + mark.bytes.size()) return false;
  return std::equal(mark.bytes.begin(), mark.bytes.end(), start.begin() + mark.offset,
                    [](char want, uint8_t have) { return static_cast<uint8_t>(want) == have; });
}

}  // namespace

std::optional<PictureSignature> SignatureOf(std::span<const uint8_t> start) {
  for (const PictureKind& kind : PictureKinds()) {
    if (Matches(start, {0, kind.signature})) return PictureSignature{Capitals(kind.name), &kind};
  }
  for (const UnreadKind& kind : kUnreadKinds) {
    if (std::all_of(std::begin(kind.marks), std::end(kind.marks),
                    [&](const Mark& mark) { return Matches(start, mark); }))
      return PictureSignature{std::string(kind.name), nullptr};
  }
  return std::nullopt;
}

std::string KindsRead() {
  const std::span<const PictureKind> kinds = PictureKinds();
  std::string list;
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (i > 0) list += i + 1 == kinds.size() ? " and " : ", ";
    list += Capitals(kinds[i].name);
  }
  return list;
}

}  // namespace quillark
