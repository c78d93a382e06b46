#pragma once

#include "jpeg/JPEGImage.h"
#include "jpeg/JpegError.h"

namespace quillark::testing {

// The message number that decoding the picture raises; 0 when it decodes.
inline int DrawErrorCode(TJPEGImage& picture) {
  try {
    picture.Visible();
  } catch (const EJPEG& error) {
    return error.Code();
  }
  return 0;
}

}  // namespace quillark::testing
