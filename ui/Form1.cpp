/*
 * Lays out the main window and joins its controls to opening and converting a picture. OpenFile
 * shows the picture, fills in the texts and records the path in current_; ConvertClick later
 * builds its request from that path, the array name and the check box. The button handlers run
 * through HandleEvent, so what they throw ends in an error box.
 */
#include "ui/Form1.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cnames/PictureNames.h"
#include "convert/Convert.h"
#include "format/TableLayout.h"
#include "formats/Formats.h"
#include "open/OpenPicture.h"
#include "open/PictureKinds.h"

namespace quillark {
namespace {

// The open dialog's filters: each kind of picture with its extensions, then all of them.
std::string PictureFilter() {
  std::string filter, all;
  for (const PictureKind& kind : PictureKinds()) {
    // Extensions are held without a dot; "jpg" and "jpeg" would give "*.jpg;*.jpeg".
    std::string patterns;
    for (const std::string_view extension : kind.extensions)
      patterns.append(patterns.empty() ? "" : ";").append("*.").append(extension);
    filter.append(kind.dialogLabel).append("|").append(patterns).append("|");
    all.append(all.empty() ? "" : ";").append(patterns);
  }
  // Each kind's entry already ends in "|", so the last label and its patterns follow directly.
  return filter + "All pictures|" + all;
}

}  // namespace

// The order matters: DoCreate runs the OnCreate handler that CreateControls installs, and that
// handler uses NazwaTablicy, which CreateControls makes.
TForm1::TForm1() {
  CreateControls();
  DoCreate();
}

TForm1::~TForm1() = default;

// The window's layout: every control with its place, text, state and tab order, back to front.
void TForm1::CreateControls() {
  SetCaption("Quillark");
  SetClientSize(503, 346);
  SetPosition(372, 151);
  SetFont("MS Sans Serif", 11);
  OnCreate = [this] { FormCreate(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };

  Bevel1 = &Create<TBevel>();
  Bevel1->SetBounds(8, 96, 320, 240);

  Podglad = &Create<TImage>();
  Podglad->SetBounds(9, 97, 320, 240);

  Wymiary = &Create<TLabel>();
  Wymiary->SetBounds(335, 166, 57, 13);
  Wymiary->SetCaption("Dimensions:");

  Rozmiar = &Create<TLabel>();
  Rozmiar->SetBounds(335, 182, 62, 13);
  Rozmiar->SetCaption("Oryginal size:");

  Compressed = &Create<TLabel>();
  Compressed->SetBounds(335, 197, 82, 13);
  Compressed->SetCaption("Compressed size:");

  GroupBox1 = &Create<TGroupBox>();
  GroupBox1->SetBounds(8, 8, 489, 65);
  GroupBox1->SetCaption("File name (BMP/JPG):");
  GroupBox1->SetTabOrder(3);

  Convert = &Create<TButton>();
  Convert->SetBounds(376, 310, 88, 25);
  Convert->SetCaption("Convert");
  // Stays disabled until OpenFile has succeeded once, so that a click always finds a path in
  // current_.
  Convert->SetEnabled(false);
  // Tab places are independent of the order of creation: this button comes first although
  // GroupBox1, with place 3, is made before it.
  Convert->SetTabOrder(0);
  Convert->OnClick = [this] { ConvertClick(); };

  Select = &Create<TButton>();
  Select->SetBounds(400, 30, 88, 25);
  Select->SetCaption("Open");
  Select->SetTabOrder(1);
  Select->OnClick = [this] { SelectClick(); };

  Nazwa = &Create<TEdit>();
  Nazwa->SetBounds(16, 32, 377, 21);
  // Only displays the path; the conversion takes it from current_.
  Nazwa->SetReadOnly(true);
  Nazwa->SetColor(TColor::clBtnFace);
  Nazwa->SetTabOrder(2);

  StaticText1 = &Create<TStaticText>();
  StaticText1->SetBounds(8, 79, 80, 17);
  StaticText1->SetCaption("Picture preview:");
  StaticText1->SetTabOrder(4);

  StaticText3 = &Create<TStaticText>();
  StaticText3->SetBounds(335, 94, 60, 17);
  StaticText3->SetCaption("Array name:");
  StaticText3->SetTabOrder(5);

  NazwaTablicy = &Create<TEdit>();
  NazwaTablicy->SetBounds(335, 111, 130, 21);
  // Disabled and grey only until FormCreate runs at the end of the constructor.
  NazwaTablicy->SetEnabled(false);
  NazwaTablicy->SetColor(TColor::clBtnFace);
  NazwaTablicy->SetTabOrder(6);

  CompressedCheck = &Create<TCheckBox>();
  CompressedCheck->SetBounds(336, 144, 97, 17);
  CompressedCheck->SetCaption("Compressed");
  // Matches the Compressed label, which starts out visible; from then on CompressedCheckClick
  // keeps the two in step.
  CompressedCheck->SetChecked(true);
  CompressedCheck->SetTabOrder(7);
  CompressedCheck->OnClick = [this] { CompressedCheckClick(); };

  OpenPictureDialog1 = &Create<TOpenPictureDialog>();
  OpenPictureDialog1->SetFilter(PictureFilter());
  OpenPictureDialog1->SetPreviewOpener([](const std::string& path) { return OpenPicture(path); });
}

void TForm1::FormCreate() {
  NazwaTablicy->SetEnabled(true);
  NazwaTablicy->SetColor(TColor::clWindow);
}

// A false here would make the window ignore the request to close; this form never holds it back.
void TForm1::FormCloseQuery(bool& canClose) {
  canClose = true;
}

void TForm1::SelectClick() {
  // A cancelled dialog leaves the current picture and all texts as they were.
  if (OpenPictureDialog1->Execute()) OpenFile(OpenPictureDialog1->FileName());
}

void TForm1::OpenFile(const std::string& path) {
  // Comes first because it may throw: the preview, the texts and current_ then still belong to the
  // picture opened before.
  DrawnPicture picture = OpenPicture(path);
  // Only the surface is moved out; the width and height are still read from `picture` below.
  Podglad->SetCanvas(std::move(picture.surface));

  const int width = picture.width;
  const int height = picture.height;
  Wymiary->SetCaption("Dimensions: " + std::to_string(width) + "x" + std::to_string(height) +
                      " px");
  current_ = {path};
  Nazwa->SetText(path);
  Convert->SetEnabled(true);
  // The plain table's length: its pixels and its header.
  const TableLayout layout(width, height, /*compressed=*/false, /*swapBytes=*/false,
                           /*askExtended=*/false);
  // Counts one word for each pixel plus the header, in 64 bits so that large sides do not
  // overflow: 320x240 gives 76800 words and the header's.
  Rozmiar->SetCaption("Oryginal size: " +
                      std::to_string(int64_t{width} * height + layout.HeaderWords()) + " words");
  // Drops the previous picture's result, since nothing has been converted for this one yet.
  Compressed->SetCaption("Compressed size:");
  // Replaces whatever name was typed for the previous picture.
  NazwaTablicy->SetText(DefaultArrayName(path));
}

void TForm1::ConvertClick() {
  // Read once, so that the request and the caption below agree.
  const bool compressed = CompressedCheck->Checked();
  // The preview holds only the picture's top-left part, so the picture is read again, as it
  // is now, row by row into the table.
  Request request;
  request.picturePath = current_.path;
  request.outputPath = OutputPath(current_.path);
  // Taken at the click, so the user's edits to the suggested name count.
  request.arrayName = NazwaTablicy->Text();
  request.format = &DefaultFormat(0);
  request.choices.compressed = compressed;
  // The qualification is needed: inside the class, plain Convert names the button. If the call
  // throws, the caption below keeps its earlier text.
  const Result result = quillark::Convert(request);
  // An uncompressed table has no compressed size to show.
  Compressed->SetCaption(compressed ? "Compressed size: " + std::to_string(result.units) + " words"
                                    : "Compressed size:");
}

// Changes only whether the label shows; its text is set by OpenFile and ConvertClick, so toggling
// the box converts nothing.
void TForm1::CompressedCheckClick() {
  Compressed->SetVisible(CompressedCheck->Checked());
}

}  // namespace quillark
