#include "window/OpenPictureDialog.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <memory>

#include "io/Exception.h"
#include "window/ColourImage.h"
#include "window/Form.h"

namespace quillark {
namespace {

// Beside the file list: the selected picture as the program's readers decode it, made smaller
// when it does not fit, and its size, or why it cannot be read.
class PicturePreview final : public QWidget {
 public:
  static constexpr int kSide = 160;
  // What fits inside the pane's frame.
  static constexpr int kInside = kSide - 4;

  PicturePreview(QWidget* parent, TOpenPictureDialog::PictureOpener open)
      : QWidget(parent),
        open_(std::move(open)),
        picture_(new QLabel(this)),
        caption_(new QLabel(this)) {
    setObjectName("picturePreview");
    picture_->setObjectName("previewPicture");
    caption_->setObjectName("previewCaption");
    picture_->setFixedSize(kSide, kSide);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    caption_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    caption_->setTextFormat(Qt::PlainText);
    caption_->setWordWrap(true);
    caption_->setFixedWidth(kSide);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
    layout->addWidget(caption_);
    layout->addStretch();
  }

  void ShowFile(const QString& path) {
    picture_->clear();
    caption_->clear();
    if (!open_ || !QFileInfo(path).isFile()) return;
    try {
      const DrawnPicture picture = open_(QFile::encodeName(path).toStdString());
      caption_->setText(QString("%1 x %2").arg(picture.width).arg(picture.height));
      const int width = std::min(picture.width, TCanvas::kWidth);
      const int height = std::min(picture.height, TCanvas::kHeight);
      if (width == 0 || height == 0) return;
      QImage image = ColourImage(picture.surface->Row(0), width, height, TCanvas::kWidth);
      if (image.width() > kInside || image.height() > kInside) {
        image = image.scaled(kInside, kInside, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      }
      picture_->setPixmap(QPixmap::fromImage(image));
    } catch (const std::exception& error) {
      caption_->setText(QString::fromStdString(ErrorBoxText(error.what())));
    }
  }

 private:
  TOpenPictureDialog::PictureOpener open_;
  QLabel* picture_;
  QLabel* caption_;
};

// The detailed view's columns as wide as their longest entries for the pictures listed: Qt's own
// widths cut types such as "Windows BMP image" and most dates short.
void WidenDetailColumns(QTreeView& tree, const QStringList& nameFilters) {
  const QLocale locale = QLocale::system();
  const QMimeDatabase types;
  QStringList typeNames{types.mimeTypeForName("inode/directory").comment()};
  static const QRegularExpression pattern("\\*(\\.[^ )]+)");
  for (const QString& filter : nameFilters) {
    for (auto match = pattern.globalMatch(filter); match.hasNext();) {
      typeNames << types
                       .mimeTypeForFile("a" + match.next().captured(1),
                                        QMimeDatabase::MatchExtension)
                       .comment();
    }
  }
  const std::vector<std::pair<int, QStringList>> widest = {
      {1, {locale.formattedDataSize(qint64{1023} << 30 | qint64{1000} << 20)}},
      {2, typeNames},
      {3, {locale.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58)), QLocale::ShortFormat)}}};
  QHeaderView& header = *tree.header();
  const QFontMetrics metrics(tree.font());
  for (const auto& [column, texts] : widest) {
    if (column >= header.count()) continue;
    int width = std::max(header.sectionSize(column), header.sectionSizeHint(column));
    // Room for the cell's margins either side of the text.
    for (const QString& text : texts)
      width = std::max(width, metrics.horizontalAdvance(text) + 16);
    header.resizeSection(column, width);
  }
}

// Widens the dialog until the detailed view's columns fit beside the preview without
// scrolling sideways.
void FitDetailColumns(QFileDialog& dialog, QTreeView& tree) {
  const QWidget* files = dialog.findChild<QWidget*>("stackedWidget");
  if (files == nullptr) return;
  int columns = 0;
  for (int column = 0; column < tree.header()->count(); ++column) {
    columns += tree.header()->sectionSize(column);
  }
  const int needed = columns + 2 * tree.frameWidth() +
                     tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &tree);
  const int missing = needed - files->width();
  if (missing > 0) dialog.resize(dialog.width() + missing, dialog.height());
}

// Centres the dialog on its owner's window, moved as little as keeps it on the owner's screen.
void CentreOnOwner(QWidget& dialog, const QWidget& owner) {
  QRect placed(QPoint(), dialog.frameGeometry().size());
  placed.moveCenter(owner.frameGeometry().center());
  const QRect screen = owner.screen()->availableGeometry();
  placed.moveLeft(
      std::max(std::min(placed.left(), screen.right() + 1 - placed.width()), screen.left()));
  placed.moveTop(
      std::max(std::min(placed.top(), screen.bottom() + 1 - placed.height()), screen.top()));
  dialog.move(placed.topLeft());
}

// Places the dialog as it is shown, laid out but not yet on the screen: wide enough for the
// detailed view's columns and centred on its owner. The window system's own placement puts a
// dialog wider than its owner partly off the screen, or leaves it where the owner is.
class PlaceWhenShown final : public QObject {
 public:
  PlaceWhenShown(QFileDialog& dialog, const QWidget& owner)
      : QObject(&dialog), dialog_(dialog), owner_(owner) {
    dialog.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::Show) {
      dialog_.removeEventFilter(this);
      if (auto* tree = dialog_.findChild<QTreeView*>("treeView")) FitDetailColumns(dialog_, *tree);
      CentreOnOwner(dialog_, owner_);
    }
    return false;
  }

 private:
  QFileDialog& dialog_;
  const QWidget& owner_;
};

// Whether the file's name matches one of the patterns in the filter's brackets, in any case.
bool FilterTakes(const QString& nameFilter, const QString& path) {
  static const QRegularExpression bracketed("\\(([^)]*)\\)$");
  const QRegularExpressionMatch match = bracketed.match(nameFilter);
  if (!match.hasMatch()) return true;
  return QDir::match(match.captured(1).split(' ', Qt::SkipEmptyParts), QFileInfo(path).fileName());
}

// A filter entry as the dialog takes it: a description that ends with its patterns in
// brackets, as "Bitmaps (*.bmp)" does already.
std::string NameFilter(const std::string& description, std::string patterns) {
  std::replace(patterns.begin(), patterns.end(), ';', ' ');
  const std::string bracketed = "(" + patterns + ")";
  if (description.ends_with(bracketed)) return description;
  return description + " " + bracketed;
}

}  // namespace

TOpenPictureDialog::TOpenPictureDialog(TForm& owner) : owner_(owner) {}

void TOpenPictureDialog::SetFilter(const std::string& filter) {
  nameFilters_.clear();
  size_t start = 0;
  while (start < filter.size()) {
    const size_t bar = filter.find('|', start);
    if (bar == std::string::npos) break;
    const size_t next = std::min(filter.find('|', bar + 1), filter.size());
    nameFilters_.push_back(
        NameFilter(filter.substr(start, bar - start), filter.substr(bar + 1, next - bar - 1)));
    start = next + 1;
  }
  filterIndex_ = 0;
}

bool TOpenPictureDialog::Execute() {
  QFileDialog dialog(owner_.Handle());
  // Our own dialog rather than the desktop's, which has no room for the preview.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  QStringList nameFilters;
  for (const std::string& nameFilter : nameFilters_) {
    nameFilters << QString::fromStdString(nameFilter);
  }
  dialog.setNameFilters(nameFilters);
  if (filterIndex_ < nameFilters_.size()) dialog.selectNameFilter(nameFilters[filterIndex_]);
  auto* preview = new PicturePreview(&dialog, open_);
  QObject::connect(&dialog, &QFileDialog::currentChanged, preview, &PicturePreview::ShowFile);
  // A file the new filter hides is no longer the one chosen.
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, preview, [&dialog, preview](const QString& filter) {
        const QStringList chosen = dialog.selectedFiles();
        preview->ShowFile(!chosen.isEmpty() && FilterTakes(filter, chosen.front()) ? chosen.front()
                                                                                   : QString());
      });
  // The file list sits in the second row of the dialog's grid; the preview goes to its right.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    grid->addWidget(preview, 1, grid->columnCount(), 1, 1, Qt::AlignTop);
  }
  if (!fileName_.empty()) {
    const QString last = QFile::decodeName(fileName_.c_str());
    dialog.selectFile(last);
    // Selecting a file before its folder is listed tells the preview nothing.
    preview->ShowFile(last);
  }
  dialog.resize(760, 440);
  if (auto* tree = dialog.findChild<QTreeView*>("treeView")) WidenDetailColumns(*tree, nameFilters);
  new PlaceWhenShown(dialog, *owner_.Handle());

  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName_ = QFile::encodeName(dialog.selectedFiles().front()).toStdString();
  const qsizetype chosen = nameFilters.indexOf(dialog.selectedNameFilter());
  if (chosen >= 0) filterIndex_ = static_cast<size_t>(chosen);
  return true;
}

}  // namespace quillark
