#pragma once

#include <memory>
#include <string>

#include "platform/TextFile.h"
#include "platform/window/Bevel.h"
#include "platform/window/Button.h"
#include "platform/window/CheckBox.h"
#include "platform/window/Edit.h"
#include "platform/window/Form.h"
#include "platform/window/GroupBox.h"
#include "platform/window/Image.h"
#include "platform/window/Label.h"
#include "platform/window/OpenPictureDialog.h"

namespace quillark {

class TBitmap;
class TJPEGImage;

// The main window: open a picture, see it, name its table and convert it.
class TForm1 final : public TForm {
 public:
  TForm1();
  ~TForm1() override;

  // The controls, back to front; the form owns them.
  TBevel* Bevel1 = nullptr;
  TImage* Podglad = nullptr;
  TLabel* Wymiary = nullptr;
  TLabel* Rozmiar = nullptr;
  TLabel* Compressed = nullptr;
  TGroupBox* GroupBox1 = nullptr;
  TButton* Convert = nullptr;
  TButton* Select = nullptr;
  TEdit* Nazwa = nullptr;
  TStaticText* StaticText1 = nullptr;
  TStaticText* StaticText3 = nullptr;
  TEdit* NazwaTablicy = nullptr;
  TCheckBox* CompressedCheck = nullptr;
  TOpenPictureDialog* OpenPictureDialog1 = nullptr;

 private:
  void CreateControls();

  void FormCreate();
  void FormCloseQuery(bool& canClose);
  void SelectClick();
  void ConvertClick();
  void CompressedCheckClick();

  // The picture last opened successfully, which Convert converts.
  struct CurrentPicture {
    std::string path;
    int width = 0;
    int height = 0;
  };

  std::unique_ptr<TBitmap> bitmap_;
  std::unique_ptr<TJPEGImage> jpeg_;
  CurrentPicture current_;
  TextFile textFile_;
};

}  // namespace quillark
