/*
 * A push button whose clicks run a handler.
 */
#pragma once

#include <functional>
#include <string>

#include "window/Control.h"

namespace quillark {

class TButton final : public TControl {
 public:
  explicit TButton(TForm& owner);

  void SetCaption(const std::string& caption);

  // May stay empty; a click then does nothing.
  std::function<void()> OnClick;
};

}  // namespace quillark
