#include "window/Form.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QWidget>
#include <algorithm>

#include "window/Application.h"
#include "window/Control.h"

namespace quillark {
namespace {

// The installed family to draw `family` with: the family itself; for the Windows dialog font,
// else the installed font that comes closest to its widths, so that texts fit a layout made
// for it; else the family, which the system replaces with its closest sans serif.
QString InstalledFamily(const QString& family) {
  const QStringList installed = QFontDatabase::families();
  if (installed.contains(family) || family != "MS Sans Serif") return family;
  for (const char* closest : {"Microsoft Sans Serif", "Arial", "Liberation Sans", "Arimo"}) {
    if (installed.contains(closest)) return closest;
  }
  return family;
}

}  // namespace

// A dialog frame: a title bar with a close button only, nothing to minimise, maximise or resize
// with. The dialog type, the Motif hints Qt derives from these flags and the fixed size tell
// window managers so; openbox and KWin offer minimising all the same.
class TForm::Window final : public QWidget {
 public:
  explicit Window(TForm& form)
      : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint),
        form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    bool canClose = true;
    if (form_.OnCloseQuery && !HandleEvent([&] { form_.OnCloseQuery(canClose); })) {
      canClose = false;
    }
    if (!canClose) {
      event->ignore();
      return;
    }
    event->accept();
    TApplication::FormClosed(form_);
  }

 private:
  TForm& form_;
};

TForm::TForm() : window_(std::make_unique<Window>(*this)) {
  QPalette palette = window_->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  window_->setPalette(palette);
  window_->setAutoFillBackground(true);
}

TForm::~TForm() = default;

QWidget* TForm::Handle() const {
  return window_.get();
}

void TForm::SetCaption(const std::string& caption) {
  window_->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetClientSize(int width, int height) {
  window_->setFixedSize(width, height);
}

void TForm::SetPosition(int left, int top) {
  window_->move(left, top);
}

void TForm::SetFont(const std::string& family, int pixelHeight) {
  QFont font(InstalledFamily(QString::fromStdString(family)));
  font.setPixelSize(pixelHeight);
  font.setStyleHint(QFont::SansSerif);
  window_->setFont(font);
}

void TForm::Show() {
  window_->show();
}

void TForm::DoCreate() {
  if (OnCreate) HandleEvent(OnCreate);
}

void TForm::AddControl(TControl& control) {
  controls_.push_back(&control);
}

void TForm::ArrangeTabOrder() {
  std::vector<TControl*> ordered;
  std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(ordered),
               [](const TControl* control) { return control->TabOrder() >= 0; });
  std::stable_sort(ordered.begin(), ordered.end(), [](const TControl* a, const TControl* b) {
    return a->TabOrder() < b->TabOrder();
  });
  for (size_t i = 1; i < ordered.size(); ++i) {
    QWidget::setTabOrder(ordered[i - 1]->Handle(), ordered[i]->Handle());
  }
}

}  // namespace quillark
