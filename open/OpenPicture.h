#pragma once

#include <string>
#include <string_view>

#include "picture/DrawnPicture.h"

namespace quillark {

enum class PictureKind { Bitmap, Jpeg };

// A bitmap when the file name's last extension is "bmp" in any case; JPEG otherwise.
PictureKind KindOf(std::string_view path);

// Reads the picture with the reader its name calls for and draws it on a fresh surface. All or
// nothing: a failure raises the reader's error and leaves nothing behind.
DrawnPicture OpenPicture(const std::string& path);

}  // namespace quillark
