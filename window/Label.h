#pragma once

#include <string>

#include "window/Control.h"

namespace quillark {

// A line of text that sizes its width to the text; its left, top and height stay.
class TLabel final : public TControl {
 public:
  explicit TLabel(TForm& owner);

  void SetCaption(const std::string& caption);
};

// Static text behaves here as a label does.
using TStaticText = TLabel;

}  // namespace quillark
