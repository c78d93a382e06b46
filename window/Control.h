#pragma once

#include "window/Component.h"

class QWidget;

namespace quillark {

class TForm;

// A control on a form. The form's window owns the control's widget; this object gives it the
// properties the program uses.
class TControl : public TComponent {
 public:
  // Left and top in the form's client coordinates.
  void SetBounds(int left, int top, int width, int height);
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  // The control's place in the form's tab order; controls that take no focus are passed over.
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order);

  // The window system's widget, for the layer itself and for tests that drive it.
  QWidget* Handle() const { return widget_; }

 protected:
  TControl(TForm& owner, QWidget* widget);

 private:
  TForm& owner_;
  QWidget* widget_;
  int tabOrder_ = -1;
};

}  // namespace quillark
