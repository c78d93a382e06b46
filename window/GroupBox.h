#pragma once

#include <string>

#include "window/Control.h"

namespace quillark {

// A captioned frame. Controls that lie over it are the form's, not its own.
class TGroupBox final : public TControl {
 public:
  explicit TGroupBox(TForm& owner);

  void SetCaption(const std::string& caption);
};

}  // namespace quillark
