/*
 * Wraps a QLineEdit for a form, converting its text to and from UTF-8 and taking its background
 * from the system palette.
 */
#include "window/Edit.h"

#include <QApplication>
#include <QLineEdit>

#include "window/Form.h"

namespace quillark {
namespace {

QLineEdit& Line(QWidget* widget) {
  return *static_cast<QLineEdit*>(widget);
}

}  // namespace

TEdit::TEdit(TForm& owner) : TControl(owner, new QLineEdit(owner.Handle())) {}

std::string TEdit::Text() const {
  return Line(Handle()).text().toStdString();
}

void TEdit::SetText(const std::string& text) {
  Line(Handle()).setText(QString::fromStdString(text));
}

void TEdit::SetReadOnly(bool readOnly) {
  Line(Handle()).setReadOnly(readOnly);
}

void TEdit::SetColor(TColor color) {
  // Read from the application, not the widget, so that clWindow brings back the normal background
  // after clBtnFace has replaced Base.
  const QPalette system = QApplication::palette();
  QPalette palette = Line(Handle()).palette();
  // With a group left out, the colour would change as the window loses focus or the box is
  // disabled.
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QPalette::ColorRole role = color == TColor::clBtnFace ? QPalette::Button : QPalette::Base;
    palette.setColor(group, QPalette::Base, system.color(group, role));
  }
  Line(Handle()).setPalette(palette);
}

}  // namespace quillark
