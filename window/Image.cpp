/*
 * Converts a drawing surface to a QImage once, when it is set, and paints from that copy; later
 * changes to the surface would not show.
 */
#include "window/Image.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "window/ColourImage.h"
#include "window/Form.h"

namespace quillark {

class TImage::View final : public QWidget {
 public:
  explicit View(QWidget* parent) : QWidget(parent) {}

  void Show(const TCanvas& canvas) {
    picture_ = ColourImage(canvas.Row(0), TCanvas::kWidth, TCanvas::kHeight, TCanvas::kWidth);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (picture_.isNull()) return;
    QPainter(this).drawImage(0, 0, picture_);
  }

 private:
  QImage picture_;
};

TImage::TImage(TForm& owner) : TControl(owner, new View(owner.Handle())) {}

void TImage::SetCanvas(std::unique_ptr<TCanvas> canvas) {
  // `canvas` must not be null. The view has its own pixels by the time the previous surface is
  // freed below.
  static_cast<View*>(Handle())->Show(*canvas);
  canvas_ = std::move(canvas);
}

}  // namespace quillark
