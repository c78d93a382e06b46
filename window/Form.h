#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "window/Component.h"

class QWidget;

namespace quillark {

class TControl;

// A fixed-size dialog window on the button-face background. Derived forms build their controls
// with Create() in stacking order, back to front, and then call DoCreate().
class TForm {
 public:
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  void SetCaption(const std::string& caption);
  // The client area's size, which the user cannot change.
  void SetClientSize(int width, int height);
  // Where the window's outer top-left corner goes on the screen.
  void SetPosition(int left, int top);
  // The font of the form and its controls: the family where it is installed, else the closest
  // sans serif, `pixelHeight` pixels high whatever the screen's resolution.
  void SetFont(const std::string& family, int pixelHeight);
  void Show();

  // The form's window, for the layer itself and for tests that drive it.
  QWidget* Handle() const;

  std::function<void()> OnCreate;
  // Asked when the window is to close; leaving `canClose` true lets it close.
  std::function<void(bool& canClose)> OnCloseQuery;

 protected:
  TForm();

  // A control or component owned by the form; a control lies above those created before it.
  template <typename Component>
  Component& Create() {
    auto component = std::make_unique<Component>(*this);
    Component& created = *component;
    components_.push_back(std::move(component));
    return created;
  }

  // Runs OnCreate, as the window's creation event, once the derived form has built its controls.
  void DoCreate();

 private:
  friend class TControl;
  class Window;

  void AddControl(TControl& control);
  void ArrangeTabOrder();

  std::unique_ptr<Window> window_;
  // Destroyed before the window, which owns the controls' widgets.
  std::vector<std::unique_ptr<TComponent>> components_;
  std::vector<TControl*> controls_;
};

}  // namespace quillark
