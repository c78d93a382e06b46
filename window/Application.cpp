#include "window/Application.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <cstdlib>
#include <new>

#include "io/Exception.h"

namespace quillark {

TApplication* TApplication::instance_ = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : qt_(std::make_unique<QApplication>(argc, argv)) {
  // The main form's closing ends the program, whatever other windows are open.
  qt_->setQuitOnLastWindowClosed(false);
  // The program's icon, in every size it carries among its resources.
  QIcon icon;
  for (const QFileInfo& file : QDir(":/icon").entryInfoList(QDir::Files)) {
    icon.addFile(file.filePath());
  }
  if (!icon.isNull()) qt_->setWindowIcon(icon);
  instance_ = this;
}

TApplication::~TApplication() {
  forms_.clear();
  instance_ = nullptr;
}

bool TApplication::DisplayAvailable() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

void TApplication::SetTitle(std::string title) {
  title_ = std::move(title);
}

int TApplication::Run() {
  if (forms_.empty()) return 0;
  forms_.front()->Show();
  return qt_->exec();
}

void TApplication::FormClosed(const TForm& form) {
  if (instance_ != nullptr && !instance_->forms_.empty() &&
      instance_->forms_.front().get() == &form) {
    QCoreApplication::quit();
  }
}

void TApplication::ShowException(const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_),
                  QString::fromStdString(ErrorBoxText(message)), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

bool HandleEvent(const std::function<void()>& handler) {
  std::string message;
  try {
    handler();
    return true;
  } catch (const Exception& error) {
    message = error.Message();
  } catch (const std::bad_alloc&) {
    message = "Out of memory";
  } catch (const std::exception& error) {
    message = error.what();
  } catch (...) {
    message = "Unknown error";
  }
  // Handlers run only while the application's windows exist.
  TApplication::Instance()->ShowException(message);
  return false;
}

}  // namespace quillark
