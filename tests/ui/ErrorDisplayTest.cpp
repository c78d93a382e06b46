// The layer's event dispatch: what a handler throws is shown in the application's error box
// and the window carries on.
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <stdexcept>

#include "io/Exception.h"
#include "jpeg/JpegError.h"
#include "tests/ui/ModalAnswers.h"
#include "tests/ui/UiTest.h"
#include "window/Button.h"
#include "window/Form.h"

// Registers the function type with Qt's meta-type system, through which addColumn and QFETCH
// handle the `thrower` column. The macro belongs outside any namespace.
Q_DECLARE_METATYPE(std::function<void()>)

namespace quillark {
namespace {

// A form with one button whose handler throws what the test asks for.
class ThrowingForm final : public TForm {
 public:
  ThrowingForm() {
    SetClientSize(200, 100);
    Button = &Create<TButton>();
    Button->SetBounds(10, 10, 80, 25);
    Button->OnClick = [this] {
      // Counted before the throw, because nothing after Throw() runs once it has thrown.
      ++clicks;
      Throw();
    };
    DoCreate();
  }

  TButton* Button = nullptr;
  // Must be set before the button is clicked: calling an empty std::function throws
  // std::bad_function_call, and the box would show that instead.
  std::function<void()> Throw;
  int clicks = 0;
};

}  // namespace

class ErrorDisplayTest : public QObject {
  Q_OBJECT

 private slots:
  void thrownErrorIsShownInAStopBox_data() {
    QTest::addColumn<std::function<void()>>("thrower");
    QTest::addColumn<QString>("shown");
    using Thrower = std::function<void()>;
    QTest::newRow("I/O error") << Thrower([] {
      throw EInOutError(5, "File access denied", EACCES);
    }) << "File access denied.";
    QTest::newRow("open error") << Thrower([] { throw EFOpenError("/p/a.bmp", ENOENT); })
                                << "Cannot open file \"/p/a.bmp\". No such file or directory.";
    // A text that already ends with a stop gets no second one, while "bad state" in the next row
    // is shown as "bad state."
    QTest::newRow("ends with a stop") << Thrower([] { throw Exception("Done."); }) << "Done.";
    QTest::newRow("standard error")
        << Thrower([] { throw std::runtime_error("bad state"); }) << "bad state.";
    // An int is no std::exception and carries no text, so the box falls back to a fixed message.
    QTest::newRow("anything else") << Thrower([] { throw 42; }) << "Unknown error.";
  }
  void thrownErrorIsShownInAStopBox() {
    QFETCH(std::function<void()>, thrower);
    QFETCH(QString, shown);
    ThrowingForm form;
    form.Throw = thrower;
    form.Show();
    testing::ModalAnswers answers;

    // Returns only after the box is closed: the box runs its own event loop, in which the timer of
    // ModalAnswers fires and presses OK. The result can therefore be checked at once.
    QTest::mouseClick(form.Button->Handle(), Qt::LeftButton);

    QCOMPARE(answers.Boxes().size(), size_t{1});
    const testing::ShownBox& box = answers.Boxes().front();
    QCOMPARE(box.title, "Quillark");
    QCOMPARE(box.text, shown);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The total is checked too, since standardButtons() does not report custom buttons.
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(answers.Unexpected().isEmpty());
  }

  void windowGoesOnAfterAnError() {
    ThrowingForm form;
    form.Throw = [] { throw EJPEG(42); };
    form.Show();
    testing::ModalAnswers answers;

    QTest::mouseClick(form.Button->Handle(), Qt::LeftButton);
    QTest::mouseClick(form.Button->Handle(), Qt::LeftButton);

    // The second click reaches the handler only if the first exception left the dispatch working.
    QCOMPARE(form.clicks, 2);
    QCOMPARE(answers.BoxTexts(), QStringList({"JPEG error #42.", "JPEG error #42."}));
    QVERIFY(form.Handle()->isVisible());
  }

  void failedCloseQueryKeepsTheWindowOpen() {
    ThrowingForm form;
    form.OnCloseQuery = [](bool&) { throw Exception("Cannot close now"); };
    form.Show();
    testing::ModalAnswers answers;

    // close() returns false when the window refuses the close event. The handler throws without
    // touching its argument, so the exception itself has to count as a refusal.
    QVERIFY(!form.Handle()->close());

    QCOMPARE(answers.BoxTexts(), QStringList({"Cannot close now."}));
    QVERIFY(form.Handle()->isVisible());
  }
};

QUILLARK_UI_TEST(ErrorDisplayTest);

}  // namespace quillark

#include "ErrorDisplayTest.moc"
