/*
 * Registers each control with its form and forwards its properties to the widget.
 */
#include "window/Control.h"

#include <QWidget>

#include "window/Form.h"

namespace quillark {

TControl::TControl(TForm& owner, QWidget* widget) : owner_(owner), widget_(widget) {
  owner_.AddControl(*this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, width, height);
}

void TControl::SetVisible(bool visible) {
  widget_->setVisible(visible);
}

bool TControl::Enabled() const {
  return widget_->isEnabled();
}

void TControl::SetEnabled(bool enabled) {
  widget_->setEnabled(enabled);
}

void TControl::SetTabOrder(int order) {
  tabOrder_ = order;
  // The form relinks the whole sequence each time, so controls can be given their orders in any
  // succession.
  owner_.ArrangeTabOrder();
}

}  // namespace quillark
