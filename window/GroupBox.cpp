/*
 * Wraps a QGroupBox, parented to the form's window like the other controls, and sets its title.
 */
#include "window/GroupBox.h"

#include <QGroupBox>

#include "window/Form.h"

namespace quillark {

TGroupBox::TGroupBox(TForm& owner) : TControl(owner, new QGroupBox(owner.Handle())) {}

void TGroupBox::SetCaption(const std::string& caption) {
  static_cast<QGroupBox*>(Handle())->setTitle(QString::fromStdString(caption));
}

}  // namespace quillark
