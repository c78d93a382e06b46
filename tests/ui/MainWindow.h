#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <string>

#include "picture/Raster.h"
#include "tests/support/TempDir.h"
#include "tests/ui/ModalAnswers.h"
#include "ui/Form1.h"

namespace quillark::testing {

// The test data folder of the project.
inline const std::string kTestData = QUILLARK_TEST_DATA;

// What the user sees of the main window.
struct WindowState {
  QString dimensions;
  QString originalSize;
  QString compressedSize;
  bool compressedShown = false;
  QString fileName;
  QString arrayName;
  bool convertEnabled = false;
  QImage preview;

  bool operator==(const WindowState&) const = default;
};

// The main window, shown, with a folder of its own for pictures and tables, and the answers
// to the modal windows it opens.
class MainWindow {
 public:
  MainWindow();

  TForm1& form() { return *form_; }
  ModalAnswers& answers() { return answers_; }
  const TempDir& folder() const { return folder_; }

  // Copies a file of the test data to `name` in the folder and returns its full path.
  std::string Place(const std::string& dataFile, const std::string& name);
  // Presses Open and chooses `path` in the open dialog.
  void Open(const std::string& path);
  // Types `name` over the array name.
  void TypeArrayName(const QString& name);
  void PressConvert();
  void ClickCompressedCheck();

  WindowState State();
  // The preview as shown on the screen.
  QImage Preview();

 private:
  TempDir folder_;
  std::unique_ptr<TForm1> form_;
  ModalAnswers answers_;
};

// The text a label shows.
QString LabelText(const TControl* label);

// Where `shown` differs from `picture` drawn at its top-left corner on white, or "" when it
// does not.
QString PreviewDifference(const QImage& shown, const Raster& picture);

}  // namespace quillark::testing
