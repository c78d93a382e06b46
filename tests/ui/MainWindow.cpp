/*
 * Drives the main form with simulated mouse and keyboard input and reads back what its widgets
 * show. A test normally places a picture in the temporary folder, opens it, converts it, and then
 * compares labels, files or a whole WindowState. Answers for file dialogs are queued before the
 * click that opens the dialog, because that click does not return until the dialog has closed.
 */
#include "tests/ui/MainWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "picture/Colour.h"

namespace quillark::testing {
namespace {

QString EditText(TControl* edit) {
  return static_cast<QLineEdit*>(edit->Handle())->text();
}

}  // namespace

MainWindow::MainWindow() : form_(std::make_unique<TForm1>()) {
  form_->Show();
  // Typed keys and focus checks need an active window. A timeout only logs a warning, and the test
  // goes on.
  if (!QTest::qWaitForWindowActive(form_->Handle())) qWarning("the main window is not active");
}

std::string MainWindow::Place(const std::string& dataFile, const std::string& name) {
  const std::filesystem::path target = folder_.path() / name;
  std::filesystem::create_directories(target.parent_path());
  // Throws when the target exists, so a name can be placed only once per window.
  std::filesystem::copy_file(kTestData + "/" + dataFile, target);
  // The copy takes over the permissions of the source; without this, read-only test data could not
  // be overwritten by a test.
  std::filesystem::permissions(target, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  return target.string();
}

void MainWindow::Open(const std::string& path) {
  answers_.ChooseFile(QString::fromStdString(path));
  QTest::mouseClick(form_->Select->Handle(), Qt::LeftButton);
}

void MainWindow::TypeArrayName(const QString& name) {
  QWidget* edit = form_->NazwaTablicy->Handle();
  QTest::mouseClick(edit, Qt::LeftButton);
  // Select all and delete first, so an empty `name` leaves the box empty.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, name);
}

void MainWindow::PressConvert() {
  QTest::mouseClick(form_->Convert->Handle(), Qt::LeftButton);
}

void MainWindow::ClickCompressedCheck() {
  // A click inside the box's indicator, at its left.
  QTest::mouseClick(form_->CompressedCheck->Handle(), Qt::LeftButton, {}, QPoint(6, 8));
}

WindowState MainWindow::State() {
  return {LabelText(form_->Wymiary),
          LabelText(form_->Rozmiar),
          LabelText(form_->Compressed),
          form_->Compressed->Handle()->isVisible(),
          EditText(form_->Nazwa),
          EditText(form_->NazwaTablicy),
          form_->Convert->Handle()->isEnabled(),
          Preview()};
}

QString LabelText(const TControl* label) {
  return static_cast<QLabel*>(label->Handle())->text();
}

QImage MainWindow::Preview() {
  return form_->Podglad->Handle()->grab().toImage();
}

QString PreviewDifference(const QImage& shown, const Raster& picture) {
  if (shown.size() != QSize(320, 240)) {
    return QString("the preview is %1 x %2").arg(shown.width()).arg(shown.height());
  }
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      // Outside the picture white is expected: a 200x250 picture needs white in columns 200 to
      // 319, and its rows from 240 on are not compared.
      uint32_t colour = kWhite;
      if (x < picture.width && y < picture.height) {
        colour = picture.colours[static_cast<size_t>(y) * picture.width + x];
      }
      const QRgb expected = qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
      const QRgb pixel = shown.pixel(x, y);
      if (pixel != expected) {
        return QString("at (%1, %2) the preview shows #%3, the picture #%4")
            .arg(x)
            .arg(y)
            .arg(pixel & 0xFFFFFF, 6, 16, QChar('0'))
            .arg(expected & 0xFFFFFF, 6, 16, QChar('0'));
      }
    }
  }
  return {};
}

}  // namespace quillark::testing
