#include "platform/window/OpenPictureDialog.h"

#include <QFileDialog>
#include <algorithm>

#include "platform/window/Form.h"

namespace quillark {
namespace {

// A filter entry as the dialog takes it: the description, then its patterns in brackets.
// The dialog shows the description alone.
std::string NameFilter(const std::string& description, std::string patterns) {
  std::replace(patterns.begin(), patterns.end(), ';', ' ');
  return description + " (" + patterns + ")";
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
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  QStringList nameFilters;
  for (const std::string& nameFilter : nameFilters_) {
    nameFilters << QString::fromStdString(nameFilter);
  }
  dialog.setNameFilters(nameFilters);
  if (filterIndex_ < nameFilters_.size()) dialog.selectNameFilter(nameFilters[filterIndex_]);
  if (!fileName_.empty()) dialog.selectFile(QFile::decodeName(fileName_.c_str()));

  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName_ = QFile::encodeName(dialog.selectedFiles().front()).toStdString();
  const qsizetype chosen = nameFilters.indexOf(dialog.selectedNameFilter());
  if (chosen >= 0) filterIndex_ = static_cast<size_t>(chosen);
  return true;
}

}  // namespace quillark
