#include "window/Button.h"

#include <QPushButton>

#include "window/Application.h"
#include "window/Form.h"

namespace quillark {

TButton::TButton(TForm& owner) : TControl(owner, new QPushButton(owner.Handle())) {
  auto& button = *static_cast<QPushButton*>(Handle());
  // Enter and the keypad's Enter click a focused button, as Space does; outside a QDialog only
  // an auto-default button takes them.
  button.setAutoDefault(true);
  QObject::connect(&button, &QPushButton::clicked, [this] {
    if (OnClick) HandleEvent(OnClick);
  });
}

void TButton::SetCaption(const std::string& caption) {
  static_cast<QPushButton*>(Handle())->setText(QString::fromStdString(caption));
}

}  // namespace quillark
