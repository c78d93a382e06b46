#pragma once

#include <memory>

#include "picture/Canvas.h"
#include "window/Control.h"

namespace quillark {

// Shows a drawing surface one to one from its top-left corner, as far as the control reaches;
// shows nothing until it has one.
class TImage final : public TControl {
 public:
  explicit TImage(TForm& owner);

  // The surface shown, or nullptr before the first one.
  const TCanvas* Canvas() const { return canvas_.get(); }
  // Shows `canvas` in place of the surface shown so far.
  void SetCanvas(std::unique_ptr<TCanvas> canvas);

 private:
  class View;

  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace quillark
