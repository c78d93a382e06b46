/*
 * Wraps a QLabel that fits its width to the caption.
 */
#include "window/Label.h"

#include <QLabel>

#include "window/Form.h"

namespace quillark {

TLabel::TLabel(TForm& owner) : TControl(owner, new QLabel(owner.Handle())) {
  auto& label = *static_cast<QLabel*>(Handle());
  // Otherwise Qt could take a caption containing tags for rich text.
  label.setTextFormat(Qt::PlainText);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const std::string& caption) {
  auto& label = *static_cast<QLabel*>(Handle());
  label.setText(QString::fromStdString(caption));
  // Replaces the width an earlier SetBounds() gave.
  label.resize(label.sizeHint().width(), label.height());
}

}  // namespace quillark
