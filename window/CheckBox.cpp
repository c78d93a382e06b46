/*
 * Wraps a QCheckBox for a form and passes its clicks through HandleEvent to OnClick.
 */
#include "window/CheckBox.h"

#include <QCheckBox>

#include "window/Application.h"
#include "window/Form.h"

namespace quillark {
namespace {

QCheckBox& Box(QWidget* widget) {
  return *static_cast<QCheckBox*>(widget);
}

}  // namespace

TCheckBox::TCheckBox(TForm& owner) : TControl(owner, new QCheckBox(owner.Handle())) {
  // Qt emits clicked for the user's toggling but not for setChecked, so SetChecked() changes the
  // box without running OnClick.
  QObject::connect(&Box(Handle()), &QCheckBox::clicked, [this] {
    if (OnClick) HandleEvent(OnClick);
  });
}

void TCheckBox::SetCaption(const std::string& caption) {
  Box(Handle()).setText(QString::fromStdString(caption));
}

bool TCheckBox::Checked() const {
  return Box(Handle()).isChecked();
}

void TCheckBox::SetChecked(bool checked) {
  Box(Handle()).setChecked(checked);
}

}  // namespace quillark
