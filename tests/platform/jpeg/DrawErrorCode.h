#pragma once

#include "platform/Exceptions.h"
#include "platform/JpegReader.h"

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
