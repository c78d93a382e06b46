#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "picture/Colour.h"
#include "picture/DrawnPicture.h"
#include "picture/Graphic.h"

namespace quillark {

enum class PictureKind { Bitmap, Jpeg, Png };

// By the file name's last extension in any case: "bmp" a bitmap, "png" a PNG; JPEG otherwise.
PictureKind KindOf(std::string_view path);

struct OpenOptions {
  // What the transparent pixels of a picture are composited onto.
  uint32_t background = kWhite;
  // Whether to keep the opacities of what is drawn (for a mask); without them the alpha plane
  // stays empty, as for a picture without transparency.
  bool opacities = false;
};

// Reads the picture with the reader its name calls for and draws it on a fresh surface. All or
// nothing: a failure raises the reader's error and leaves nothing behind.
DrawnPicture OpenPicture(const std::string& path, const OpenOptions& options = {});

// Loads the picture with the reader its name calls for, made for its top-left `area`, ready to
// hand its rows over (TGraphic::ReadRows). The background kNoBackground keeps the colours of
// transparent pixels as the file holds them. A failure raises the reader's error.
std::unique_ptr<TGraphic> LoadPicture(const std::string& path, Extent area,
                                      const OpenOptions& options = {});

}  // namespace quillark
