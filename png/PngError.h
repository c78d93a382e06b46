#pragma once

#include <string>

#include "io/Exception.h"

namespace quillark {

// A PNG file that the PNG reader refuses; the reason says what is wrong with it.
class EPNG : public Exception {
 public:
  explicit EPNG(const std::string& reason) : Exception("PNG error: " + reason) {}
};

}  // namespace quillark
