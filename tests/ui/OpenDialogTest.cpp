// The picture-open dialog: its title and filters, names listed in any case, the preview
// through the program's readers, typed names, and what it remembers from one run to the next.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <filesystem>

#include "picture/Colour.h"
#include "tests/support/PngFile.h"
#include "tests/ui/MainWindow.h"
#include "tests/ui/UiTest.h"

namespace quillark {

using testing::MainWindow;

namespace {

// Waits in a running event loop until the dialog is the active window, since activateWindow() only
// asks for it. On a timeout the macro records the failure and leaves this helper.
void Activate(QFileDialog& dialog) {
  dialog.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &dialog);
}

// Empties the name box first, as the dialog may open with a remembered name in it. Return on a
// folder's path moves the dialog into that folder and leaves it open; Return on a file name
// accepts the dialog, so Type can be called twice, folder first.
void Type(QFileDialog& dialog, const QString& text) {
  auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
  name->clear();
  QTest::keyClicks(name, text);
  QTest::keyClick(name, Qt::Key_Return);
}

// The lookup goes by the object name that Qt's own file dialog gives its list, so it needs the
// widget dialog; a native one has no such child.
QListView& FileList(QFileDialog& dialog) {
  return *dialog.findChild<QListView*>("listView");
}

// Reads the rows under the list's root, which is the folder on show. The file model fills in the
// background, so callers poll this until the names arrive. The sort is case-sensitive and puts
// capitals first: C.JPG, b.jpg, g.JPEG.
QStringList Listed(QFileDialog& dialog) {
  QListView& list = FileList(dialog);
  QStringList names;
  for (int row = 0; row < list.model()->rowCount(list.rootIndex()); ++row) {
    names << list.model()->index(row, 0, list.rootIndex()).data().toString();
  }
  names.sort();
  return names;
}

// Sends the click to the viewport because visualRect() gives viewport coordinates. The name must
// already be listed: this looks once and does not wait.
void ClickListed(QFileDialog& dialog, const QString& name) {
  QListView& list = FileList(dialog);
  for (int row = 0; row < list.model()->rowCount(list.rootIndex()); ++row) {
    const QModelIndex index = list.model()->index(row, 0, list.rootIndex());
    if (index.data().toString() == name) {
      QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
      return;
    }
  }
  QFAIL(qPrintable(name + " is not listed"));
}

// With no picture set the label's pixmap is null and the image measures 0 x 0, which the tests
// take as "nothing previewed".
QImage PreviewPicture(QFileDialog& dialog) {
  return dialog.findChild<QLabel*>("previewPicture")->pixmap().toImage();
}

QString PreviewCaption(QFileDialog& dialog) {
  return dialog.findChild<QLabel*>("previewCaption")->text();
}

}  // namespace

// Each test queues a lambda for the next file dialog and then calls Execute(), during which the
// lambda runs, drives the dialog and copies what it sees into the test's locals. Most checks wait
// until Execute() has returned, so that a failing one leaves the test function itself and not just
// the lambda.
class OpenDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and each data row, so every case has a new window
  // and an empty folder, and no listing shows files placed by another case.
  void init() {
    window_ = std::make_unique<MainWindow>();
    folder_ = QString::fromStdString(window_->folder().path().string());
  }
  void cleanup() {
    // Has to come before the reset, because the window owns the answers being asked.
    QVERIFY(window_->answers().Unexpected().isEmpty());
    window_.reset();
  }

  void startsWithTheDefaultTitleAndTheBitmapFilter() {
    QString title;
    QStringList filters;
    QString selected;
    window_->answers().OnFileDialog([&](QFileDialog& dialog) {
      title = dialog.windowTitle();
      auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
      for (int i = 0; i < types->count(); ++i)
        filters << types->itemText(i);
      selected = types->currentText();
      dialog.reject();
    });

    // False because the lambda rejected the dialog; the captured locals are filled from here on.
    QVERIFY(!Dialog().Execute());

    // Rules out two empty titles passing as equal below. The expected title is taken from a plain
    // QFileDialog, so the test does not depend on Qt's wording.
    QVERIFY(!title.isEmpty());
    QCOMPARE(title, QFileDialog().windowTitle());
    QCOMPARE(filters,
             QStringList({"Bitmaps (*.bmp)", "Jpeg (*.jpg *.jpeg)", "PNG (*.png)", "GIF (*.gif)",
                          "All pictures (*.bmp *.jpg *.jpeg *.png *.gif)"}));
    QCOMPARE(selected, "Bitmaps (*.bmp)");
  }

  void listsNamesOfTheFilterInAnyCase() {
    // Eleven names, of which i.tif matches no filter and must stay hidden even under "All
    // pictures". Only the names matter here, so the files are empty.
    for (const char* name : {"a.bmp", "LOGO.BMP", "Mixed.Bmp", "b.jpg", "C.JPG", "d.png", "E.PNG",
                             "f.gif", "g.JPEG", "H.GIF", "i.tif"}) {
      testing::WriteFile(window_->folder() / name, "");
    }
    QStringList bitmaps;
    QStringList jpegs;
    QStringList pngs;
    QStringList gifs;
    QStringList pictures;
    window_->answers().OnFileDialog([&](QFileDialog& dialog) {
      Activate(dialog);
      Type(dialog, folder_);
      // A count is enough to tell that the bitmaps have arrived; the names themselves are compared
      // after the dialog has closed.
      QTRY_COMPARE(Listed(dialog).size(), 3);
      bitmaps = Listed(dialog);
      auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
      // Down moves the combo box one filter on, so the order of these blocks follows the order of
      // the filters.
      QTest::keyClick(types, Qt::Key_Down);
      // Waits for the names and not for a count: there are three JPEGs and three bitmaps, so a
      // count of 3 would already hold for the old list.
      QTRY_COMPARE(Listed(dialog), QStringList({"C.JPG", "b.jpg", "g.JPEG"}));
      jpegs = Listed(dialog);
      QTest::keyClick(types, Qt::Key_Down);
      QTRY_COMPARE(Listed(dialog), QStringList({"E.PNG", "d.png"}));
      pngs = Listed(dialog);
      QTest::keyClick(types, Qt::Key_Down);
      QTRY_COMPARE(Listed(dialog), QStringList({"H.GIF", "f.gif"}));
      gifs = Listed(dialog);
      QTest::keyClick(types, Qt::Key_Down);
      // 3 bitmaps, 3 JPEGs, 2 PNGs and 2 GIFs make 10.
      QTRY_COMPARE(Listed(dialog).size(), 10);
      pictures = Listed(dialog);
      dialog.reject();
    });

    QVERIFY(!Dialog().Execute());

    QCOMPARE(bitmaps, QStringList({"LOGO.BMP", "Mixed.Bmp", "a.bmp"}));
    QCOMPARE(jpegs, QStringList({"C.JPG", "b.jpg", "g.JPEG"}));
    QCOMPARE(pngs, QStringList({"E.PNG", "d.png"}));
    QCOMPARE(gifs, QStringList({"H.GIF", "f.gif"}));
    QCOMPARE(pictures, QStringList({"C.JPG", "E.PNG", "H.GIF", "LOGO.BMP", "Mixed.Bmp", "a.bmp",
                                    "b.jpg", "d.png", "f.gif", "g.JPEG"}));
  }

  // Size 0 x 0: the picture is not scaled.
  void previewShowsTheSelectedPicture_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Used only in rows whose png column is empty: the scaled size, or 0 x 0 where no picture may
    // appear. The other rows leave it unset and take the size from the reference PNG.
    QTest::addColumn<QSize>("shownSize");
    QTest::addColumn<QString>("png");
    QTest::newRow("bitmap") << "bmp/g_rgb24.bmp"
                            << "logo.bmp"
                            << "127 x 64" << QSize() << "bmp/expected/g_rgb24.png";
    // The caption keeps the file's 255 x 255 although the picture is scaled down to 156 x 156.
    QTest::newRow("larger than the pane") << "bmp/c_255x255_rgb24.bmp"
                                          << "big.bmp"
                                          << "255 x 255" << QSize(156, 156) << "";
    QTest::newRow("JPEG") << "jpeg/c420_quads_64x48.jpg"
                          << "quads.jpg"
                          << "64 x 48" << QSize() << "jpeg/expected/c420_quads_64x48.png";
    QTest::newRow("PNG with transparency")
        << "png/q_alpha_ramp.png"
        << "ramp.png"
        << "64 x 32" << QSize() << "png/expected/q_alpha_ramp.png";
    QTest::newRow("GIF, its first frame")
        << "gif/restore_previous_interlaced.gif"
        << "anim.gif"
        << "16 x 13" << QSize() << "gif/expected/restore_previous_interlaced.png";
    // PNG data under a .gif name has to give the GIF reader's message, so this row also pins that
    // the name, not the content, picks the reader.
    QTest::newRow("damaged GIF") << "png/q_cut.png"
                                 << "cut.gif"
                                 << "GIF error: the file does not begin with GIF87a or GIF89a."
                                 << QSize(0, 0) << "";
    QTest::newRow("damaged PNG") << "png/q_cut.png"
                                 << "cut.png"
                                 << "PNG error: the file is cut short." << QSize(0, 0) << "";
    QTest::newRow("damaged bitmap") << "bmp/c_badsig_bm.bmp"
                                    << "bad.bmp"
                                    << "Bitmap image is not valid." << QSize(0, 0) << "";
  }
  void previewShowsTheSelectedPicture() {
    QFETCH(QString, data);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, shownSize);
    QFETCH(QString, png);
    window_->Place(data.toStdString(), name.toStdString());
    QImage shown;
    QString shownCaption;
    window_->answers().OnFileDialog([&](QFileDialog& dialog) {
      Activate(dialog);
      auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
      // The file is listed only under a filter that matches it. From the bitmap filter, JPEG is
      // one Down away, PNG two and GIF three; a .bmp name needs none.
      if (name.endsWith(".jpg")) QTest::keyClick(types, Qt::Key_Down);
      if (name.endsWith(".png")) {
        QTest::keyClick(types, Qt::Key_Down);
        QTest::keyClick(types, Qt::Key_Down);
      }
      if (name.endsWith(".gif")) {
        for (int i = 0; i < 3; ++i)
          QTest::keyClick(types, Qt::Key_Down);
      }
      Type(dialog, folder_);
      QTRY_VERIFY(Listed(dialog).contains(name));
      ClickListed(dialog, name);
      // Read straight after the click with no waiting, so the preview has to be updated while the
      // click is being handled.
      shown = PreviewPicture(dialog);
      shownCaption = PreviewCaption(dialog);
      dialog.reject();
    });

    QVERIFY(!Dialog().Execute());

    QCOMPARE(shownCaption, caption);
    if (!png.isEmpty()) {
      const Raster picture = testing::ReadPng(testing::kTestData + "/" + png.toStdString());
      // Equal sizes must be settled before the loops, which index both pictures by the reference's
      // width and height.
      QCOMPARE(shown.size(), QSize(picture.width, picture.height));
      for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
          // Colours lie row by row: in a picture 64 wide, pixel (3, 2) is at 2 * 64 + 3 = 131.
          // qRgb() gives full opacity, so the PNG with transparency must be shown already
          // flattened.
          const uint32_t colour = picture.colours[static_cast<size_t>(y) * picture.width + x];
          QCOMPARE(shown.pixel(x, y), qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour)));
        }
      }
    } else {
      QCOMPARE(shown.size(), shownSize);
    }
  }

  // A file that the new filter hides is no longer previewed; one it still lists stays.
  void previewFollowsTheFilter() {
    window_->Place("bmp/g_rgb24.bmp", "logo.bmp");
    QStringList captions;
    window_->answers().OnFileDialog([&](QFileDialog& dialog) {
      Activate(dialog);
      Type(dialog, folder_);
      QTRY_VERIFY(Listed(dialog).contains("logo.bmp"));
      ClickListed(dialog, "logo.bmp");
      captions << PreviewCaption(dialog);
      auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
      // End jumps to the last filter, "All pictures", which still lists logo.bmp; Up then steps
      // back to GIF, which hides it.
      QTest::keyClick(types, Qt::Key_End);
      captions << PreviewCaption(dialog);
      QTest::keyClick(types, Qt::Key_Up);
      // Joins caption and picture width, so that "|0" stands for an empty caption together with no
      // picture.
      captions << PreviewCaption(dialog) + "|" + QString::number(PreviewPicture(dialog).width());
      dialog.reject();
    });

    QVERIFY(!Dialog().Execute());

    QCOMPARE(captions, QStringList({"127 x 64", "127 x 64", "|0"}));
  }

  // Centred on the main window, moved no further than keeps it on the screen, with or without
  // a window manager to place it.
  void placedOnTheMainWindowWithinTheScreen_data() {
    QTest::addColumn<QString>("windowAt");
    QTest::newRow("middle of the screen") << "middle";
    QTest::newRow("top-left corner") << "top left";
    QTest::newRow("bottom-right corner") << "bottom right";
  }
  void placedOnTheMainWindowWithinTheScreen() {
    QFETCH(QString, windowAt);
    QWidget& main = *window_->form().Handle();
    const QRect screen = main.screen()->availableGeometry();
    QRect frame = main.frameGeometry();
    if (windowAt == "middle") frame.moveCenter(screen.center());
    if (windowAt == "top left") frame.moveTopLeft(screen.topLeft());
    if (windowAt == "bottom right") frame.moveBottomRight(screen.bottomRight());
    // move() positions the frame's corner, not the client area's, which is why the target was
    // worked out on frameGeometry().
    main.move(frame.topLeft());
    QRect placed;
    window_->answers().OnFileDialog([&](QFileDialog& dialog) {
      placed = dialog.frameGeometry();
      dialog.reject();
    });

    QVERIFY(!Dialog().Execute());

    // Along each axis: on the screen and, from the middle, centred on the main window, where
    // the dialog fits; from the screen's first pixel on where it does not.
    const QRect main_ = main.frameGeometry();
    // Checks one axis and returns "" when it is right, otherwise what is wrong. On a screen from 0
    // to 800, a dialog 500 long may start anywhere from 0 to 300; at 301 it would end at 801 and
    // is off the screen.
    const auto axis = [&](int start, int length, int screenStart, int screenLength,
                          int windowCentre) -> QString {
      if (length > screenLength) return start == screenStart ? "" : "not at the screen's edge";
      if (start < screenStart || start + length > screenStart + screenLength)
        return "off the screen";
      // One pixel of slack absorbs integer rounding: a window at 100, 400 wide, has its QRect
      // centre at 299, while a dialog 300 wide centred on it at 150 gives 150 + 150 = 300.
      if (windowAt == "middle" && std::abs(start + length / 2 - windowCentre) > 1)
        return "off centre";
      return "";
    };
    const QString across =
        axis(placed.x(), placed.width(), screen.x(), screen.width(), main_.center().x());
    const QString down =
        axis(placed.y(), placed.height(), screen.y(), screen.height(), main_.center().y());
    QVERIFY2(across.isEmpty() && down.isEmpty(), qPrintable(QString("placed at %1,%2 %3x%4: %5 %6")
                                                                .arg(placed.x())
                                                                .arg(placed.y())
                                                                .arg(placed.width())
                                                                .arg(placed.height())
                                                                .arg(across, down)));
  }

  void typedNameNeedNotExist() {
    window_->answers().OnFileDialog([&](QFileDialog& dialog) {
      Activate(dialog);
      // Entering the folder first makes the bare name typed next resolve inside it, hence the full
      // path expected from FileName().
      Type(dialog, folder_);
      Type(dialog, "not there.bmp");
    });

    QVERIFY(Dialog().Execute());

    QCOMPARE(Dialog().FileName(), window_->folder() / "not there.bmp");
  }

  void startsWithTheLastFileAndFilter() {
    const std::string chosen = window_->Place("jpeg/c420_quads_64x48.jpg", "quads.jpg");
    window_->answers().OnFileDialog([&](QFileDialog& dialog) {
      Activate(dialog);
      // The filter has to be set before the name is typed, because Return in Type closes the
      // dialog.
      QTest::keyClick(dialog.findChild<QComboBox*>("fileTypeCombo"), Qt::Key_Down);
      Type(dialog, QString::fromStdString(chosen));
    });
    QVERIFY(Dialog().Execute());
    QCOMPARE(Dialog().FileName(), chosen);

    QString folder;
    QString name;
    QString filter;
    QString caption;
    QSize shown;
    window_->answers().OnFileDialog([&](QFileDialog& dialog) {
      folder = dialog.directory().absolutePath();
      name = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
      filter = dialog.findChild<QComboBox*>("fileTypeCombo")->currentText();
      caption = PreviewCaption(dialog);
      shown = PreviewPicture(dialog).size();
      QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // The second run, on the same dialog object, is cancelled, and FileName() must still give the
    // file chosen in the first.
    QVERIFY(!Dialog().Execute());

    QCOMPARE(folder, folder_);
    QCOMPARE(name, "quads.jpg");
    QCOMPARE(filter, "Jpeg (*.jpg *.jpeg)");
    QCOMPARE(Dialog().FileName(), chosen);
    // The preview shows the remembered file before anything is clicked.
    QCOMPARE(caption, "64 x 48");
    QCOMPARE(shown, QSize(64, 48));
  }

  // In the detailed view every column shows its heading and its longest entry, with no
  // scrolling sideways, beside the preview.
  void columnsFitBesideThePreview() {
    for (const char* name : {"a picture with a long name.bmp", "b.bmp"}) {
      window_->Place("bmp/c_10x5_rgb24.bmp", name);
    }
    std::filesystem::create_directory(window_->folder() / "a folder");
    QStringList cut;
    window_->answers().OnFileDialog([&](QFileDialog& dialog) {
      Activate(dialog);
      Type(dialog, folder_);
      QTest::mouseClick(dialog.findChild<QToolButton*>("detailModeButton"), Qt::LeftButton);
      auto* tree = dialog.findChild<QTreeView*>("treeView");
      QTRY_VERIFY(tree->isVisible());
      // Two pictures and one folder: measuring before all three rows are in could miss the longest
      // entry.
      QTRY_COMPARE(tree->model()->rowCount(tree->rootIndex()), 3);
      const QFontMetrics metrics(tree->font());
      for (int column = 0; column < tree->header()->count(); ++column) {
        // The heading, or the widest entry with a few pixels of margin (and the icon's room).
        int needed = tree->header()->sectionSizeHint(column);
        for (int row = 0; row < tree->model()->rowCount(tree->rootIndex()); ++row) {
          const QModelIndex index = tree->model()->index(row, column, tree->rootIndex());
          const int icon = column == 0 ? tree->iconSize().width() + 4 : 0;
          // Only the first column carries an icon. With icons 16 wide, a name of 180 pixels needs
          // 180 + 20 + 8 = 208.
          needed = std::max(needed, metrics.horizontalAdvance(index.data().toString()) + icon + 8);
        }
        if (tree->header()->sectionSize(column) < needed) {
          cut << QString("%1: %2 < %3")
                     .arg(tree->model()->headerData(column, Qt::Horizontal).toString())
                     .arg(tree->header()->sectionSize(column))
                     .arg(needed);
        }
      }
      // A maximum above 0 means the columns together are wider than the view, which can happen
      // even when each one fits its own text.
      if (tree->horizontalScrollBar()->maximum() > 0) cut << "scrolls sideways";
      // The dialog remembers its view for the next tests, which click in the list.
      QTest::mouseClick(dialog.findChild<QToolButton*>("listModeButton"), Qt::LeftButton);
      dialog.reject();
    });

    QVERIFY(!Dialog().Execute());

    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
  }

 private:
  // The dialog belongs to the form, so the reference holds only until cleanup() resets window_.
  TOpenPictureDialog& Dialog() { return *window_->form().OpenPictureDialog1; }

  std::unique_ptr<MainWindow> window_;
  QString folder_;
};

QUILLARK_UI_TEST(OpenDialogTest);

}  // namespace quillark

#include "OpenDialogTest.moc"
