#pragma once

#include <functional>
#include <string>

#include "window/Control.h"

namespace quillark {

class TCheckBox final : public TControl {
 public:
  explicit TCheckBox(TForm& owner);

  void SetCaption(const std::string& caption);
  bool Checked() const;
  void SetChecked(bool checked);

  // Runs when the user has toggled the box.
  std::function<void()> OnClick;
};

}  // namespace quillark
