/*
 * Polls for the active modal widget every 10 ms and closes it. The timer keeps firing inside the
 * modal window's own event loop, so the test's blocking call returns. File dialogs use up the
 * queued answers in order, and message boxes are recorded before they are dismissed.
 */
#include "tests/ui/ModalAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

namespace quillark::testing {

ModalAnswers::ModalAnswers() {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
  timer_.start(10);
}

ModalAnswers::~ModalAnswers() = default;

void ModalAnswers::ChooseFile(const QString& path) {
  // A failed check returns from this lambda only; Answer() then finds the dialog still open, notes
  // it as unexpected and rejects it.
  OnFileDialog([path](QFileDialog& dialog) {
    // Typed as a user types, into the focused name box, which the dialog's completion
    // leaves alone. The offscreen platform has no window manager to activate the dialog.
    dialog.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    QCOMPARE(QApplication::focusWidget(), name);
    name->clear();
    QTest::keyClicks(name, path);
    QTest::keyClick(name, Qt::Key_Return);
  });
}

void ModalAnswers::CancelFileDialog() {
  OnFileDialog([](QFileDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
}

void ModalAnswers::OnFileDialog(std::function<void(QFileDialog&)> answer) {
  fileAnswers_.push_back(std::move(answer));
}

QStringList ModalAnswers::BoxTexts() const {
  QStringList texts;
  for (const ShownBox& box : boxes_)
    texts << box.text;
  return texts;
}

void ModalAnswers::Answer() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
    if (fileAnswers_.empty()) {
      unexpected_ << "file dialog";
      dialog->reject();
      return;
    }
    // Taken off the queue before it runs, so an answer serves one dialog even when its checks
    // fail.
    const auto answer = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
    answer(*dialog);
    if (dialog->isVisible()) {
      unexpected_ << "file dialog left open by its answer";
      dialog->reject();
    }
  } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    // Recorded before the click, while the box still exists.
    boxes_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                      box->buttons().size()});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      QTest::mouseClick(ok, Qt::LeftButton);
    } else {
      box->reject();
    }
  } else {
    unexpected_ << modal->metaObject()->className();
    modal->close();
  }
}

}  // namespace quillark::testing
