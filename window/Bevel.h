#pragma once

#include "window/Control.h"

namespace quillark {

// A lowered frame, one pixel wide.
class TBevel final : public TControl {
 public:
  explicit TBevel(TForm& owner);
};

}  // namespace quillark
