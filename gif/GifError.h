#pragma once

#include <string>

#include "io/Exception.h"

namespace quillark {

// A GIF file that the GIF reader refuses; the reason says what is wrong with it.
class EGIF : public Exception {
 public:
  explicit EGIF(const std::string& reason) : Exception("GIF error: " + reason), reason_(reason) {}
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

}  // namespace quillark
