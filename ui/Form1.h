#pragma once

#include <memory>
#include <string>

#include "window/Bevel.h"
#include "window/Button.h"
#include "window/CheckBox.h"
#include "window/Edit.h"
#include "window/Form.h"
#include "window/GroupBox.h"
#include "window/Image.h"
#include "window/Label.h"
#include "window/OpenPictureDialog.h"

namespace quillark {

// The main window: open a picture, see it, name its table and convert it.
class TForm1 final : public TForm {
 public:
  TForm1();
  ~TForm1() override;

  // The controls, back to front, under their names in the form's design; the form owns them.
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

  // Opens the picture as if it had been chosen in the open dialog.
  void OpenFile(const std::string& path);

 private:
  void CreateControls();

  void FormCreate();
  void FormCloseQuery(bool& canClose);
  void SelectClick();
  void ConvertClick();
  void CompressedCheckClick();

  // The picture last opened successfully, which Convert reads again and converts.
  struct CurrentPicture {
    std::string path;
  };

  CurrentPicture current_;
};

}  // namespace quillark
