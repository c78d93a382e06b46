// A push button answers the keyboard as on other desktops: Enter, the keypad's Enter and Space
// click the focused button; other keys do not.
#include <QApplication>
#include <QTest>
#include <filesystem>

#include "tests/ui/MainWindow.h"
#include "tests/ui/UiTest.h"
#include "window/Button.h"
#include "window/Form.h"

namespace quillark {
namespace {

class OneButtonForm final : public TForm {
 public:
  OneButtonForm() {
    SetClientSize(200, 100);
    Button = &Create<TButton>();
    Button->SetBounds(10, 10, 80, 25);
    Button->SetTabOrder(0);
    Button->OnClick = [this] { ++clicks; };
    DoCreate();
  }

  TButton* Button = nullptr;
  int clicks = 0;
};

}  // namespace

class ButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void keysOnAFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Enter") << int{Qt::Key_Return} << int{Qt::NoModifier} << 1;
    QTest::newRow("keypad Enter") << int{Qt::Key_Enter} << int{Qt::KeypadModifier} << 1;
    QTest::newRow("Space") << int{Qt::Key_Space} << int{Qt::NoModifier} << 1;
    QTest::newRow("Escape") << int{Qt::Key_Escape} << int{Qt::NoModifier} << 0;
    QTest::newRow("a letter") << int{Qt::Key_A} << int{Qt::NoModifier} << 0;
  }
  void keysOnAFocusedButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);
    OneButtonForm form;
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.Handle()));
    QCOMPARE(QApplication::focusWidget(), form.Button->Handle());

    QTest::keyClick(form.Button->Handle(), static_cast<Qt::Key>(key),
                    static_cast<Qt::KeyboardModifiers>(modifiers));

    QCOMPARE(form.clicks, clicks);
  }

  // Enter on Open, the picture typed into the dialog, Tab round to Convert and Enter again.
  void keyboardAloneOpensAndConverts() {
    testing::MainWindow window;
    const std::string picture = window.Place("bmp/c_10x5_rgb24.bmp", "logo.bmp");
    window.answers().ChooseFile(QString::fromStdString(picture));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window.answers().Pending(), size_t{0});
    QCOMPARE(window.form().Nazwa->Text(), picture);
    // The offscreen platform has no window manager to give the window back its activation.
    window.form().Handle()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window.form().Handle());
    QWidget* const convert = window.form().Convert->Handle();
    for (int tab = 0; tab < 5 && QApplication::focusWidget() != convert; ++tab) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), convert);
    QTest::keyClick(convert, Qt::Key_Enter, Qt::KeypadModifier);

    QVERIFY(std::filesystem::exists(window.folder() / "logo.c"));
    QCOMPARE(window.answers().BoxTexts(), QStringList());
  }
};

QUILLARK_UI_TEST(ButtonTest);

}  // namespace quillark

#include "ButtonTest.moc"
