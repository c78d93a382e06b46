/*
 * Puts a sunken panel outline on a form.
 */
#include "window/Bevel.h"

#include <QFrame>

#include "window/Form.h"

namespace quillark {

TBevel::TBevel(TForm& owner) : TControl(owner, new QFrame(owner.Handle())) {
  auto& frame = *static_cast<QFrame*>(Handle());
  frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame.setLineWidth(1);
  // Without this the frame would take clicks meant for whatever lies beneath it.
  frame.setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace quillark
