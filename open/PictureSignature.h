#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "open/OpenPicture.h"

namespace quillark {

// A kind of picture file as its first bytes show it, whatever its name says.
struct PictureSignature {
  std::string_view name;              // "PNG"
  std::optional<PictureKind> reader;  // none for a kind Quillark does not read
  std::string_view extension;         // the extension that picks the reader: "png"
};

// How many of a file's first bytes SignatureOf looks at, at most.
inline constexpr size_t kSignatureBytes = 16;

// The kind of picture that a file starting with these bytes holds, or null when they show
// none of the kinds this knows.
const PictureSignature* SignatureOf(std::span<const uint8_t> start);

// The kinds that Quillark reads, as a sentence lists them: "BMP, JPEG and PNG".
std::string KindsRead();

}  // namespace quillark
