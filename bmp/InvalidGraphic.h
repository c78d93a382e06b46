#pragma once

#include "io/Exception.h"

namespace quillark {

// A bitmap file that the bitmap reader refuses.
class EInvalidGraphic : public Exception {
 public:
  EInvalidGraphic() : Exception("Bitmap image is not valid") {}
};

}  // namespace quillark
