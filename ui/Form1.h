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
  TBevel* Bevel1 = nullptr;                          // the frame around the preview
  TImage* Podglad = nullptr;                         // the preview
  TLabel* Wymiary = nullptr;                         // "Dimensions: WxH px"
  TLabel* Rozmiar = nullptr;                         // the plain table's length in words
  TLabel* Compressed = nullptr;                      // the compressed table's length
  TGroupBox* GroupBox1 = nullptr;                    // around the table's settings
  TButton* Convert = nullptr;                        // writes the table
  TButton* Select = nullptr;                         // "Open": chooses a picture
  TEdit* Nazwa = nullptr;                            // the picture's path
  TStaticText* StaticText1 = nullptr;                // "Picture preview:"
  TStaticText* StaticText3 = nullptr;                // "Array name:"
  TEdit* NazwaTablicy = nullptr;                     // the array's name
  TCheckBox* CompressedCheck = nullptr;              // run-length compressed or plain
  TOpenPictureDialog* OpenPictureDialog1 = nullptr;  // the open dialog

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
