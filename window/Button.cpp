#include "window/Button.h"

#include <QPushButton>

#include "window/Application.h"
#include "window/Form.h"

namespace quillark {

TButton::TButton(TForm& owner) : TControl(owner, new QPushButton(owner.Handle())) {
  QObject::connect(static_cast<QPushButton*>(Handle()), &QPushButton::clicked, [this] {
    if (OnClick) HandleEvent(OnClick);
  });
}

void TButton::SetCaption(const std::string& caption) {
  static_cast<QPushButton*>(Handle())->setText(QString::fromStdString(caption));
}

}  // namespace quillark
