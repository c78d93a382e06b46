#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "picture/Colour.h"
#include "picture/FrameSource.h"
#include "picture/Graphic.h"

namespace quillark {

struct OpenOptions {
  // What the transparent pixels of a picture are composited onto; kNoBackground keeps their
  // colours as the file holds them.
  uint32_t background = kWhite;
  // Whether a grey JPEG is dithered to the decoder's 236 levels, as RGB565 tables and the window
  // take it; the level formats choose their levels from the samples as decoded.
  bool ditherGreyJpeg = true;
};

// One kind of picture that Quillark reads: the one row that picks its reader, and from which
// the window's open dialog, the converter's help and --list-pictures, the bash completion,
// the manual page and the desktop entry list it.
struct PictureKind {
  std::string_view name;                         // as --list-pictures names it: "gif"
  std::span<const std::string_view> extensions;  // in lower case, without the dot: "gif"
  std::string_view mimeType;                     // "image/gif"
  std::string_view dialogLabel;                  // its filter in the open dialog: "GIF"
  std::string_view summary;                      // what is read of it, for the help
  std::string_view signature;                    // the bytes its files begin with: "GIF8"
  // Its reader, which shows the part of the picture within `area`.
  std::unique_ptr<TGraphic> (*make)(Extent area, const OpenOptions& options);
  // For a kind that has frames: the picture's frames, of the picture's `size` (its header's),
  // through its reader with its header read. Null for a kind of one frame.
  std::unique_ptr<FrameSource> (*frames)(const std::string& path, Extent size,
                                         const OpenOptions& options);
};

// Every kind, in the order the open dialog offers them.
std::span<const PictureKind> PictureKinds();

// The kind whose extensions hold the file name's last extension, in any case; JPEG for every
// other name, whose reader says best what is wrong with a file of no kind it knows.
const PictureKind& KindOf(std::string_view path);

}  // namespace quillark
