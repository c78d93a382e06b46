/*
 * Shows a canvas in a Qt widget by painting from a copy of its pixels. SetCanvas makes that copy
 * and then keeps the canvas itself, so pixels changed afterwards are not painted until Show runs
 * again.
 */
#include "platform/window/Image.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/window/Form.h"

namespace quillark {

class TImage::View final : public QWidget {
 public:
  explicit View(QWidget* parent) : QWidget(parent) {}

  void Show(const TCanvas& canvas) {
    picture_ = QImage(TCanvas::kWidth, TCanvas::kHeight, QImage::Format_RGB32);
    for (int y = 0; y < TCanvas::kHeight; ++y) {
      const uint32_t* colours = canvas.Row(y);
      auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
      for (int x = 0; x < TCanvas::kWidth; ++x) {
        const uint32_t colour = colours[x];
        line[x] = qRgb(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
      }
    }
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Nothing is painted until a first canvas has been shown.
    if (picture_.isNull()) return;
    QPainter(this).drawImage(0, 0, picture_);
  }

 private:
  QImage picture_;
};

TImage::TImage(TForm& owner) : TControl(owner, new View(owner.Handle())) {}

void TImage::SetCanvas(std::unique_ptr<TCanvas> canvas) {
  // Must come before the move, which leaves `canvas` null; the argument itself must not be null.
  static_cast<View*>(Handle())->Show(*canvas);
  canvas_ = std::move(canvas);
}

}  // namespace quillark
