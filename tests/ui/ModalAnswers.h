#pragma once

#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class QFileDialog;

namespace quillark::testing {

// What an error box showed.
struct ShownBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  qsizetype buttonCount = 0;
};

// Answers the modal windows that the program opens while a test drives it, so that a test
// never blocks: file dialogs with the answers queued for them, in order; message boxes by
// pressing their OK button, after noting what they showed. A modal window that nothing was
// queued for is closed and reported by Unexpected().
class ModalAnswers {
 public:
  ModalAnswers();
  ~ModalAnswers();

  // Types `path` into the next file dialog's name box and presses Return.
  void ChooseFile(const QString& path);
  // Presses Escape in the next file dialog.
  void CancelFileDialog();
  // Runs `answer` on the next file dialog; it must close the dialog.
  void OnFileDialog(std::function<void(QFileDialog&)> answer);

  const std::vector<ShownBox>& Boxes() const { return boxes_; }
  QStringList BoxTexts() const;
  // File dialogs that came without an answer queued, and other modal windows.
  const QStringList& Unexpected() const { return unexpected_; }
  // File-dialog answers still waiting for their dialog.
  size_t Pending() const { return fileAnswers_.size(); }

 private:
  void Answer();

  QTimer timer_;
  std::deque<std::function<void(QFileDialog&)>> fileAnswers_;
  std::vector<ShownBox> boxes_;
  QStringList unexpected_;
};

}  // namespace quillark::testing
