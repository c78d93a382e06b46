// Convert: the table the window writes is the one quillark-convert writes for the same picture
// and name; the compressed-size label; failures that keep the label; the switch that hides it.
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>

#include "tests/ui/MainWindow.h"
#include "tests/ui/UiTest.h"

namespace quillark {

using testing::LabelText;
using testing::MainWindow;
using testing::ReadFile;

namespace {

// Both strings are empty when the converter failed, so an empty `text` marks a missing reference.
struct Table {
  std::string text;
  QString words;  // the table's length in words, as quillark-convert reports it
};

// What quillark-convert writes for `picture` with the array name `name`.
Table ConverterTable(const std::string& picture, const QString& name, bool compressed) {
  // The reference gets the picture's whole name plus a suffix, so logo.bmp gives
  // logo.bmp.reference and the logo.c that the window writes is left alone.
  const std::string output = picture + ".reference";
  QStringList arguments{"-n", name, "-o", QString::fromStdString(output)};
  if (!compressed) arguments << "-u";
  arguments << QString::fromStdString(picture);
  QProcess converter;
  converter.start(QUILLARK_CONVERT, arguments);
  // waitForFinished() is also false when the program never started or ran past the default time
  // limit; these cases and a non-zero exit code all give an empty Table.
  if (!converter.waitForFinished() || converter.exitCode() != 0) return {};
  const QString line = QString::fromUtf8(converter.readAllStandardOutput());
  // The count is read from the end of the output: a line ending in ", 812 words" and a newline
  // gives "812". Without a match captured(1) is an empty string and the label comparison fails.
  const auto words = QRegularExpression(", (\\d+) words\n$").match(line);
  Table table{ReadFile(output), words.captured(1)};
  // The text is already in `table`, so the file can go; the test folder then holds no trace of the
  // reference run.
  std::filesystem::remove(output);
  return table;
}

}  // namespace

// Each test builds its own MainWindow with its own folder, so no picture, table or label text
// carries over from one test or row to the next.
class ConvertTest : public QObject {
  Q_OBJECT

 private slots:
  // `data` is a file of the test data, `name` its copy in the window's folder, and `table` the
  // file Convert should write, relative to that folder.
  void tableIsTheConvertersTable_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<QString>("arrayName");
    QTest::addColumn<QString>("table");
    QTest::newRow("bitmap, compressed") << "bmp/g_rgb24.bmp"
                                        << "logo.bmp" << true << "logo_table"
                                        << "logo.c";
    QTest::newRow("bitmap, uncompressed") << "bmp/g_rgb24.bmp"
                                          << "logo.bmp" << false << "logo_table"
                                          << "logo.c";
    QTest::newRow("JPEG, compressed") << "jpeg/c420_quads_64x48.jpg"
                                      << "quads.jpg" << true << "quads"
                                      << "quads.c";
    QTest::newRow("JPEG, uncompressed") << "jpeg/c420_quads_64x48.jpg"
                                        << "quads.jpg" << false << "quads"
                                        << "quads.c";
    // The 250 rows do not fit the 240 of the preview, so a table made from the preview would lack
    // the last ten.
    QTest::newRow("taller than the preview") << "bmp/c_200x250_rgb24.bmp"
                                             << "tall.bmp" << true << "tall"
                                             << "tall.c";
    // Larger than the preview in both directions: the picture is read again, not the preview.
    QTest::newRow("full-screen JPEG") << "jpeg/c420_plasma_320x240_q80.jpg"
                                      << "bg.jpg" << true << "bg"
                                      << "bg.c";
    QTest::newRow("full-screen bitmap, uncompressed") << "bmp/c_320x240_pal4.bmp"
                                                      << "bg.bmp" << false << "bg"
                                                      << "bg.c";
    // The table's name is cut at the first dot of the file name, so logo.v2.bmp gives logo.c,
    // while the dot in the folder name my.files stays.
    QTest::newRow("dots in folder and name") << "bmp/c_10x5_rgb24.bmp"
                                             << "my.files/logo.v2.bmp" << true << "logo"
                                             << "my.files/logo.c";
    // The typed name goes into the table's text only; the file is still named after the picture.
    QTest::newRow("name with digits and underscores") << "bmp/c_10x5_rgb24.bmp"
                                                      << "logo.bmp" << false << "my_table_2"
                                                      << "logo.c";
  }
  // Converts through the window first, then runs the converter on the same file with the same name
  // and mode, and compares the two texts in full.
  void tableIsTheConvertersTable() {
    QFETCH(QString, data);
    QFETCH(QString, name);
    QFETCH(bool, compressed);
    QFETCH(QString, arrayName);
    QFETCH(QString, table);
    MainWindow window;
    const std::string picture = window.Place(data.toStdString(), name.toStdString());
    window.Open(picture);
    // The box starts checked, so a single click selects the uncompressed form and the compressed
    // rows leave it alone.
    if (!compressed) window.ClickCompressedCheck();
    window.TypeArrayName(arrayName);

    window.PressConvert();

    // ModalAnswers notes every message box it answers, so an empty list means that Convert showed
    // no error.
    QCOMPARE(window.answers().BoxTexts(), QStringList());
    const Table expected = ConverterTable(picture, arrayName, compressed);
    // A failed converter run must stop the test here, or the comparison below would be made
    // against an empty reference.
    QVERIFY(!expected.text.empty());
    QCOMPARE(ReadFile(window.folder() / table.toStdString()), expected.text);
    // The expected count is the converter's own, not one read from the window. An uncompressed
    // table leaves the label without a count, and the label is hidden as well.
    QCOMPARE(LabelText(window.form().Compressed),
             compressed ? "Compressed size: " + expected.words + " words" : "Compressed size:");
    QCOMPARE(window.form().Compressed->Handle()->isVisible(), compressed);
  }

  void uncompressedTableLeavesNoCompressedSize() {
    MainWindow window;
    window.Open(window.Place("bmp/c_10x5_rgb24.bmp", "logo.bmp"));
    window.PressConvert();
    // The label must hold a count at this point, otherwise the second conversion would have
    // nothing to clear and the test would prove nothing.
    QVERIFY(LabelText(window.form().Compressed).endsWith(" words"));

    window.ClickCompressedCheck();
    window.PressConvert();
    // Checking the box again only brings the label back into view; no conversion follows, so the
    // text is what the uncompressed run left.
    window.ClickCompressedCheck();

    QVERIFY(window.form().Compressed->Handle()->isVisible());
    QCOMPARE(LabelText(window.form().Compressed), "Compressed size:");
  }

  // Convert reads the picture file as it is then, whatever the preview shows.
  void convertReadsThePictureAgain() {
    MainWindow window;
    const std::string picture = window.Place("bmp/c_10x5_rgb24.bmp", "logo.bmp");
    window.Open(picture);
    // The file is replaced under the same path after the preview was drawn. The window still shows
    // the first picture, so only a fresh read can give the table of the second.
    std::filesystem::copy_file(QUILLARK_TEST_DATA "/bmp/g_rgb24.bmp", picture,
                               std::filesystem::copy_options::overwrite_existing);

    window.PressConvert();

    QCOMPARE(window.answers().BoxTexts(), QStringList());
    QCOMPARE(ReadFile(window.folder() / "logo.c"), ConverterTable(picture, "logo", true).text);
  }

  // Both the array name and the compression differ between the two runs, so neither a table left
  // from the first run nor one appended to it can match the reference.
  void convertingAgainReplacesTheTable() {
    MainWindow window;
    const std::string picture = window.Place("bmp/g_rgb24.bmp", "logo.bmp");
    window.Open(picture);
    window.PressConvert();

    window.TypeArrayName("second");
    window.ClickCompressedCheck();
    window.PressConvert();

    QCOMPARE(ReadFile(window.folder() / "logo.c"), ConverterTable(picture, "second", false).text);
  }

  // Hiding and showing must not touch the text: `shown` is taken after a conversion and compared
  // again after each switch, with no conversion in between.
  void switchHidesAndShowsTheLabelAsItIs() {
    MainWindow window;
    window.Open(window.Place("bmp/c_10x5_rgb24.bmp", "logo.bmp"));
    window.PressConvert();
    const QString shown = LabelText(window.form().Compressed);
    auto* box = static_cast<QCheckBox*>(window.form().CompressedCheck->Handle());

    window.ClickCompressedCheck();
    QVERIFY(!box->isChecked());
    QVERIFY(!window.form().Compressed->Handle()->isVisible());
    QCOMPARE(LabelText(window.form().Compressed), shown);

    // The way back uses the keyboard: Space toggles a focused check box, so the label has to
    // follow the box's state and not just mouse clicks.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
    QVERIFY(window.form().Compressed->Handle()->isVisible());
    QCOMPARE(LabelText(window.form().Compressed), shown);
  }

  // The output file holds "earlier" before; `arrayName` is typed over the default name unless
  // it is "-".
  void refusedConversionWritesNothing_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("arrayName");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("message");
    // 30000 is within the limit for each direction, but 30000 x 30000 is 900000000 pixels, over
    // the total of 16777216, so this row meets the total limit alone.
    QTest::newRow("too large for a table")
        << "bmp/c_30000x30000_rgb24.bmp"
        << "huge.bmp"
        << "-"
        << "huge.c"
        << "Cannot convert a picture of 30000x30000 px: a table holds 1 to 65535 pixels in each "
           "direction and 16777216 pixels in all.";
    QTest::newRow("empty bitmap")
        << "bmp/c_empty.bmp"
        << "empty.bmp"
        << "-"
        << "empty.c"
        << "Cannot convert a picture of 0x0 px: a table holds 1 to 65535 pixels in each "
           "direction and 16777216 pixels in all.";
    QTest::newRow("name with a space")
        << "bmp/c_10x5_rgb24.bmp"
        << "logo.bmp"
        << "my table"
        << "logo.c"
        << "Cannot name the array \"my table\": a C name holds only ASCII letters, digits and "
           "underscores.";
    QTest::newRow("empty name") << "bmp/c_10x5_rgb24.bmp"
                                << "logo.bmp"
                                << ""
                                << "logo.c"
                                << "Cannot name the array \"\": a C name cannot be empty.";
    // The name consists of valid characters, so it passes the check behind the previous rows and
    // is refused only as a keyword.
    QTest::newRow("keyword") << "bmp/c_10x5_rgb24.bmp"
                             << "logo.bmp"
                             << "for"
                             << "logo.c"
                             << "Cannot name the array \"for\": C and C++ use it as a keyword.";
  }
  void refusedConversionWritesNothing() {
    QFETCH(QString, data);
    QFETCH(QString, name);
    QFETCH(QString, arrayName);
    QFETCH(QString, table);
    QFETCH(QString, message);
    MainWindow window;
    window.Open(window.Place(data.toStdString(), name.toStdString()));
    if (arrayName != "-") window.TypeArrayName(arrayName);
    const std::string output = window.folder() / table.toStdString();
    // Writing the file beforehand also catches a conversion that empties or removes it before
    // refusing, not only one that writes a table.
    testing::WriteFile(output, "earlier");

    window.PressConvert();

    QCOMPARE(window.answers().BoxTexts(), QStringList{message});
    QCOMPARE(ReadFile(output), "earlier");
    QCOMPARE(LabelText(window.form().Compressed), "Compressed size:");
    // The button stays usable, so the user can correct the name and convert again.
    QVERIFY(window.form().Convert->Enabled());
  }

  void tableThatWouldBeThePictureIsRefused() {
    MainWindow window;
    // The copy is a JPEG named art.c. Replacing the extension with .c gives art.c again, so the
    // table's path is the picture's own path.
    const std::string picture = window.Place("jpeg/c420_quads_64x48.jpg", "art.c");
    window.Open(picture);

    window.PressConvert();

    QCOMPARE(window.answers().BoxTexts(),
             QStringList{"Cannot write the table to \"" + QString::fromStdString(picture) +
                         "\": it is the picture itself."});
    // Comparing with the source in the test data shows that the picture kept its content.
    QCOMPARE(ReadFile(picture), ReadFile(testing::kTestData + "/jpeg/c420_quads_64x48.jpg"));
  }

  // A failed write must leave the label describing the last table that was written, and the next
  // try must work once the obstacle is gone.
  void writeFailureKeepsTheLabelAndCanBeRetried() {
    MainWindow window;
    window.Open(window.Place("bmp/c_10x5_rgb24.bmp", "logo.bmp"));
    window.PressConvert();
    const QString shown = LabelText(window.form().Compressed);
    const std::string table = window.folder() / "logo.c";
    std::filesystem::remove(table);
    // A directory under the table's name makes the write fail for any user, whereas a read-only
    // file would not stop one with root rights.
    std::filesystem::create_directory(table);
    window.TypeArrayName("other");

    window.PressConvert();

    QCOMPARE(window.answers().BoxTexts(), QStringList{"File access denied."});
    QCOMPARE(LabelText(window.form().Compressed), shown);
    QVERIFY(std::filesystem::is_directory(table));
    // The two entries are logo.bmp and the directory logo.c; a third would be a partial or
    // temporary file left by the failed write.
    QCOMPARE(std::distance(std::filesystem::directory_iterator(window.folder().path()), {}), 2);

    std::filesystem::remove(table);
    window.PressConvert();
    // The list of boxes grows over the whole test, so a size of still 1 means that the retry added
    // no error.
    QCOMPARE(window.answers().BoxTexts().size(), 1);
    QVERIFY(ReadFile(table).starts_with("const uint16_t other[] PROGMEM ="));
  }
};

QUILLARK_UI_TEST(ConvertTest);

}  // namespace quillark

#include "ConvertTest.moc"
