#include "window/Application.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "io/Exception.h"

namespace quillark {

TApplication* TApplication::instance_ = nullptr;

namespace {

// While the window system starts, its messages are held back: a fatal one (it cannot reach a
// display or load a platform) goes to the program's report alone, and the others are passed
// on once it has started.
TApplication::NoDisplayReport startReport = nullptr;
std::vector<std::pair<QtMsgType, QString>> heldMessages;

// The variables that told the window system where to show the windows.
std::string DisplaySettings() {
  std::string settings;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    settings += (settings.empty() ? "" : ", ") + std::string(variable) + "=" + value;
  }
  return settings;
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) startReport("none could be reached with " + DisplaySettings());
  heldMessages.emplace_back(type, text);
}

std::unique_ptr<QApplication> StartWindowSystem(int& argc, char** argv,
                                                TApplication::NoDisplayReport noDisplay) {
  if (noDisplay == nullptr) return std::make_unique<QApplication>(argc, argv);
  startReport = noDisplay;
  const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  for (const auto& [type, text] : heldMessages)
    qt_message_output(type, QMessageLogContext(), text);
  heldMessages.clear();
  return application;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv, NoDisplayReport noDisplay)
    : qt_(StartWindowSystem(argc, argv, noDisplay)) {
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
  return !DisplaySettings().empty();
}

void TApplication::SetTitle(std::string title) {
  title_ = std::move(title);
}

void TApplication::SetDesktopEntry(const std::string& id) {
  QGuiApplication::setDesktopFileName(QString::fromStdString(id));
}

int TApplication::Run(const std::function<void()>& first) {
  if (forms_.empty()) return 0;
  forms_.front()->Show();
  // Queued behind the showing of the form, so that an error box opens over it.
  if (first) QTimer::singleShot(0, qt_.get(), [first] { HandleEvent(first); });
  return qt_->exec();
}

void TApplication::FormClosed(const TForm& form) {
  if (instance_ != nullptr && !instance_->forms_.empty() &&
      instance_->forms_.front().get() == &form) {
    QCoreApplication::quit();
  }
}

void TApplication::ShowException(const std::string& message) {
  // Over the main form when no window is active, as just after a dialog has closed, so that
  // window managers keep the box with it.
  QWidget* parent = QApplication::activeWindow();
  if (parent == nullptr && !forms_.empty()) parent = forms_.front()->Handle();
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_),
                  QString::fromStdString(ErrorBoxText(message)), QMessageBox::Ok, parent);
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
