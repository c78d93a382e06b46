#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "open/PictureKinds.h"

namespace quillark {

// A kind of picture file as its first bytes show it, whatever its name says.
struct PictureSignature {
  std::string name;           // "PNG"
  const PictureKind* reader;  // the kind that reads it; null for one Quillark does not read
};

// How many of a file's first bytes SignatureOf looks at, at most.
inline constexpr size_t kSignatureBytes = 16;

// The kind of picture that a file starting with these bytes holds: one of PictureKinds(), by
// its signature, or one that Quillark does not read; nothing when they show none of them.
std::optional<PictureSignature> SignatureOf(std::span<const uint8_t> start);

// The kinds that Quillark reads, as a sentence lists them: "BMP, JPEG, PNG and GIF".
std::string KindsRead();

}  // namespace quillark
