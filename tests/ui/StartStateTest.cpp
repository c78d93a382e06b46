// The window as it opens: every control in place with its text and state, the stacking and
// tab order, the focus, and the window's frame, colours and font.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "tests/ui/UiTest.h"
#include "ui/Form1.h"

namespace quillark {
namespace {

QString TextOf(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  return {};
}

QWidget* ControlNamed(const TForm1& form, const QString& name) {
  const std::map<QString, TControl*> controls = {{"Bevel1", form.Bevel1},
                                                 {"Podglad", form.Podglad},
                                                 {"Wymiary", form.Wymiary},
                                                 {"Rozmiar", form.Rozmiar},
                                                 {"Compressed", form.Compressed},
                                                 {"GroupBox1", form.GroupBox1},
                                                 {"Convert", form.Convert},
                                                 {"Select", form.Select},
                                                 {"Nazwa", form.Nazwa},
                                                 {"StaticText1", form.StaticText1},
                                                 {"StaticText3", form.StaticText3},
                                                 {"NazwaTablicy", form.NazwaTablicy},
                                                 {"CompressedCheck", form.CompressedCheck}};
  return controls.at(name)->Handle();
}

}  // namespace

class StartStateTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = std::make_unique<TForm1>();
    form_->Show();
    QVERIFY(QTest::qWaitForWindowActive(form_->Handle()));
  }
  void cleanup() { form_.reset(); }

  // Width -1: the control sizes its width to its text.
  void controlsStartInTheirPlaces_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::newRow("Bevel1") << 8 << 96 << 320 << 240 << "" << true << true;
    QTest::newRow("Podglad") << 9 << 97 << 320 << 240 << "" << true << true;
    QTest::newRow("Wymiary") << 335 << 166 << -1 << 13 << "Dimensions:" << true << true;
    QTest::newRow("Rozmiar") << 335 << 182 << -1 << 13 << "Oryginal size:" << true << true;
    QTest::newRow("Compressed") << 335 << 197 << -1 << 13 << "Compressed size:" << true << true;
    QTest::newRow("GroupBox1") << 8 << 8 << 489 << 65 << "File name (BMP/JPG):" << true << true;
    QTest::newRow("Convert") << 376 << 310 << 88 << 25 << "Convert" << false << true;
    QTest::newRow("Select") << 400 << 30 << 88 << 25 << "Open" << true << true;
    QTest::newRow("Nazwa") << 16 << 32 << 377 << 21 << "" << true << true;
    QTest::newRow("StaticText1") << 8 << 79 << -1 << 17 << "Picture preview:" << true << true;
    QTest::newRow("StaticText3") << 335 << 94 << -1 << 17 << "Array name:" << true << true;
    QTest::newRow("NazwaTablicy") << 335 << 111 << 130 << 21 << "" << true << true;
    QTest::newRow("CompressedCheck") << 336 << 144 << 97 << 17 << "Compressed" << true << true;
  }
  void controlsStartInTheirPlaces() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    const QWidget* control = ControlNamed(*form_, QTest::currentDataTag());
    QCOMPARE(control->parentWidget(), form_->Handle());
    QCOMPARE(control->pos(), QPoint(left, top));
    QCOMPARE(control->height(), height);
    if (width >= 0) {
      QCOMPARE(control->width(), width);
    } else {
      QVERIFY2(control->width() >= control->sizeHint().width(), "the text does not fit");
    }
    QCOMPARE(TextOf(control), text);
    QCOMPARE(control->isEnabled(), enabled);
    QCOMPARE(control->isVisible(), visible);
  }

  void switchStartsOnAndTheNameBoxesAsLaidOut() {
    QVERIFY(static_cast<QCheckBox*>(form_->CompressedCheck->Handle())->isChecked());
    const auto* name = static_cast<QLineEdit*>(form_->Nazwa->Handle());
    const auto* arrayName = static_cast<QLineEdit*>(form_->NazwaTablicy->Handle());
    QVERIFY(name->isReadOnly());
    QVERIFY(!arrayName->isReadOnly());
    const QPalette system = QApplication::palette();
    QCOMPARE(name->palette().color(QPalette::Base), system.color(QPalette::Button));
    QCOMPARE(arrayName->palette().color(QPalette::Base), system.color(QPalette::Base));
  }

  void arrayNameCanBeTypedFromTheStart() {
    auto* arrayName = static_cast<QLineEdit*>(form_->NazwaTablicy->Handle());
    QTest::mouseClick(arrayName, Qt::LeftButton);
    QTest::keyClicks(arrayName, "logo_1");
    QCOMPARE(form_->NazwaTablicy->Text(), "logo_1");
  }

  void controlsStackBackToFront() {
    QList<QWidget*> stacked;
    for (QObject* child : form_->Handle()->children()) {
      if (auto* widget = qobject_cast<QWidget*>(child)) stacked << widget;
    }
    QList<QWidget*> expected;
    for (const char* name :
         {"Bevel1", "Podglad", "Wymiary", "Rozmiar", "Compressed", "GroupBox1", "Convert", "Select",
          "Nazwa", "StaticText1", "StaticText3", "NazwaTablicy", "CompressedCheck"}) {
      expected << ControlNamed(*form_, name);
    }
    QCOMPARE(stacked, expected);
  }

  void focusStartsOnSelectAndTabVisitsTheStops() {
    const QList<QWidget*> withoutConvert = {
        form_->Select->Handle(), form_->Nazwa->Handle(), form_->NazwaTablicy->Handle(),
        form_->CompressedCheck->Handle(), form_->Select->Handle()};
    QCOMPARE(TabWalk(withoutConvert.size()), withoutConvert);

    form_->Convert->SetEnabled(true);
    const QList<QWidget*> withConvert = {
        form_->Select->Handle(),          form_->Nazwa->Handle(),   form_->NazwaTablicy->Handle(),
        form_->CompressedCheck->Handle(), form_->Convert->Handle(), form_->Select->Handle()};
    QCOMPARE(TabWalk(withConvert.size()), withConvert);
  }

  void windowIsAFixedDialog() {
    QWidget* window = form_->Handle();
    QCOMPARE(window->windowTitle(), "Quillark");
    QCOMPARE(window->size(), QSize(503, 346));
    QCOMPARE(window->minimumSize(), QSize(503, 346));
    QCOMPARE(window->maximumSize(), QSize(503, 346));
    QCOMPARE(window->pos(), QPoint(372, 151));
    // A dialog to window managers, which then offer no maximising.
    QCOMPARE(window->windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Button));
  }

  void fontIsTheDialogFontElevenPixelsHigh() {
    const QFontInfo font(form_->Handle()->font());
    QCOMPARE(font.pixelSize(), 11);
    if (QFontDatabase::families().contains("MS Sans Serif")) {
      QCOMPARE(font.family(), "MS Sans Serif");
    }
    QCOMPARE(QFontInfo(form_->Select->Handle()->font()).family(), font.family());
  }

  void windowShowsTheProgramIconAtEverySize() {
    const QIcon icon = form_->Handle()->windowIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
    for (const QSize& size : icon.availableSizes()) {
      const QImage image = icon.pixmap(size).toImage();
      QCOMPARE(image.size(), size);
      QVERIFY(image.hasAlphaChannel());
      // Transparent above the frame, opaque in the middle of the picture.
      QCOMPARE(qAlpha(image.pixel(size.width() / 2, 0)), 0);
      QCOMPARE(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255);
    }
  }

  // The longest texts the labels take for a picture that a table can describe.
  void longestLabelTextsFitTheWindow() {
    form_->Wymiary->SetCaption("Dimensions: 255x255 px");
    form_->Rozmiar->SetCaption("Oryginal size: 65026 words");
    form_->Compressed->SetCaption("Compressed size: 97538 words");
    for (const TLabel* label : {form_->Wymiary, form_->Rozmiar, form_->Compressed}) {
      const QWidget* widget = label->Handle();
      QVERIFY2(widget->geometry().right() < form_->Handle()->width(),
               qPrintable(static_cast<const QLabel*>(widget)->text()));
    }
  }

 private:
  // The focused control, then each one that Tab moves the focus to.
  QList<QWidget*> TabWalk(qsizetype count) {
    QList<QWidget*> visited{QApplication::focusWidget()};
    while (visited.size() < count) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget();
    }
    return visited;
  }

  std::unique_ptr<TForm1> form_;
};

QUILLARK_UI_TEST(StartStateTest);

}  // namespace quillark

#include "StartStateTest.moc"
