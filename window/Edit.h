#pragma once

#include <string>

#include "window/Control.h"

namespace quillark {

// The system colours an edit box's background can take.
enum class TColor { clBtnFace, clWindow };

// A one-line edit box.
class TEdit final : public TControl {
 public:
  explicit TEdit(TForm& owner);

  std::string Text() const;
  void SetText(const std::string& text);
  void SetReadOnly(bool readOnly);
  void SetColor(TColor color);
};

}  // namespace quillark
