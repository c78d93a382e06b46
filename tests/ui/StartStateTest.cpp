// The window as it opens: every control with its text and state, inside the window, overlapping
// no other but as designed and large enough for its text; the stacking and tab order, the focus,
// and the window's frame, colours and font.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "picture/Canvas.h"
#include "tests/ui/UiTest.h"
#include "ui/Form1.h"

namespace quillark {
namespace {

// Returns the text a widget shows, whichever of the four Qt classes holds it: a label's text, a
// button's or check box's text, a group box's title or a line edit's content. A widget of another
// class gives an empty string, as does one of these without text, so the two look alike to
// callers.
QString TextOf(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  return {};
}

// The controls back to front, under their designer names.
std::vector<std::pair<QString, QWidget*>> Controls(const TForm1& form) {
  std::vector<std::pair<QString, QWidget*>> controls;
  // The list's order is itself tested: controlsStackBackToFront compares it with the window's
  // children, and LayoutFaults takes the later entry of a pair as the upper one. A new control
  // must go in at its place in the stack.
  for (const auto& [name, control] : std::initializer_list<std::pair<QString, TControl*>>{
           {"Bevel1", form.Bevel1},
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
           {"CompressedCheck", form.CompressedCheck}}) {
    controls.emplace_back(name, control->Handle());
  }
  return controls;
}

// Gives null for a name that is not in Controls, so the rows of the data table must use exactly
// those names.
QWidget* ControlNamed(const TForm1& form, const QString& name) {
  for (const auto& [controlName, widget] : Controls(form)) {
    if (controlName == name) return widget;
  }
  return nullptr;
}

// Where the controls' places break the design: the one control over another that the design
// lays there (Select and Nazwa in GroupBox1 below its title, Podglad one pixel inside Bevel1's
// top-left corner) but out of its place, and every other pair that overlaps.
QStringList LayoutFaults(const TForm1& form) {
  const QRect group = form.GroupBox1->Handle()->geometry();
  const auto inGroup = [&](const QRect& control) {
    const int titleBottom = group.top() + QFontMetrics(form.GroupBox1->Handle()->font()).height();
    return group.contains(control) && control.top() > titleBottom;
  };
  const auto inBevel = [&](const QRect& control) {
    return control == form.Bevel1->Handle()->geometry().translated(1, 1);
  };
  // Keyed by upper control first, then lower, the way the loop below looks pairs up. A pair
  // written the other way round would never be found, and its overlap would be reported as a
  // fault.
  const std::map<std::pair<QString, QString>, std::function<bool(const QRect&)>> designed = {
      {{"Select", "GroupBox1"}, inGroup},
      {{"Nazwa", "GroupBox1"}, inGroup},
      {{"Podglad", "Bevel1"}, inBevel}};

  QStringList faults;
  const auto controls = Controls(form);
  for (size_t i = 0; i < controls.size(); ++i) {
    // Starting at i + 1 visits each pair once, with the control nearer the front as the upper one.
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const auto& [lower, lowerWidget] = controls[i];
      const auto& [upper, upperWidget] = controls[j];
      const auto design = designed.find({upper, lower});
      // A designed pair is judged by its own rule alone, so it is also a fault when the two no
      // longer overlap at all.
      if (design != designed.end()) {
        if (!design->second(upperWidget->geometry()))
          faults << upper + " out of its place in " + lower;
      } else if (upperWidget->geometry().intersects(lowerWidget->geometry())) {
        faults << upper + " over " + lower;
      }
    }
  }
  return faults;
}

// The controls that reach beyond the window's client area.
QStringList OutsideTheWindow(const TForm1& form) {
  QStringList outside;
  for (const auto& [name, widget] : Controls(form)) {
    // A child's geometry is relative to its parent and rect() starts at 0,0, so the two compare
    // directly as long as the controls are direct children of the window, which
    // controlsStartWithTheirTextsAndStates checks.
    if (!form.Handle()->rect().contains(widget->geometry())) outside << name;
  }
  return outside;
}

}  // namespace

// Checks a newly shown TForm1 through its Qt widgets. Qt Test calls init and cleanup around each
// test function, and around each row of a data table, so a test may change texts, focus or states
// without affecting the next. The helpers above return lists of faults rather than a bool, so a
// failure names the controls concerned.
class StartStateTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = std::make_unique<TForm1>();
    form_->Show();
    // Focus and key events need an active window; without this wait QApplication::focusWidget()
    // could still be null when TabWalk starts.
    QVERIFY(QTest::qWaitForWindowActive(form_->Handle()));
  }
  void cleanup() { form_.reset(); }

  // Each row's name is also the name under which the test looks its control up. Convert alone
  // starts disabled, as there is no picture to convert yet.
  void controlsStartWithTheirTextsAndStates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Bevel1") << "" << true;
    QTest::newRow("Podglad") << "" << true;
    QTest::newRow("Wymiary") << "Dimensions:" << true;
    QTest::newRow("Rozmiar") << "Oryginal size:" << true;
    QTest::newRow("Compressed") << "Compressed size:" << true;
    QTest::newRow("GroupBox1") << "File name (BMP/JPG):" << true;
    QTest::newRow("Convert") << "Convert" << false;
    QTest::newRow("Select") << "Open" << true;
    QTest::newRow("Nazwa") << "" << true;
    QTest::newRow("StaticText1") << "Picture preview:" << true;
    QTest::newRow("StaticText3") << "Array name:" << true;
    QTest::newRow("NazwaTablicy") << "" << true;
    QTest::newRow("CompressedCheck") << "Compressed" << true;
  }
  void controlsStartWithTheirTextsAndStates() {
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    const QWidget* control = ControlNamed(*form_, QTest::currentDataTag());
    // All controls, even Select and Nazwa that lie in the group box, are children of the window
    // itself. The geometry comparisons in LayoutFaults rely on this common parent.
    QCOMPARE(control->parentWidget(), form_->Handle());
    QCOMPARE(TextOf(control), text);
    QCOMPARE(control->isEnabled(), enabled);
    QVERIFY(control->isVisible());
  }

  void controlsFitTheWindowAndOverlapOnlyAsDesigned() {
    QVERIFY2(OutsideTheWindow(*form_).isEmpty(), qPrintable(OutsideTheWindow(*form_).join(", ")));
    QVERIFY2(LayoutFaults(*form_).isEmpty(), qPrintable(LayoutFaults(*form_).join(", ")));
    // The preview shows the surface's 320 columns one to one.
    QCOMPARE(form_->Podglad->Handle()->size(), QSize(TCanvas::kWidth, 240));
  }

  // Each control is as wide as its text and whatever the style draws beside it need in the
  // window's font, and at least a line of that font high.
  void textsFitTheirControls() {
    for (const auto& [name, widget] : Controls(*form_)) {
      // Controls without text, such as the bevel, the preview and the still empty name boxes, have
      // nothing to fit.
      if (TextOf(widget).isEmpty()) continue;
      QCOMPARE(widget->font(), form_->Handle()->font());
      // The width is the larger of the two size hints, which include a check box's indicator or a
      // button's margins. The height is one line of the font only, because a style may hint at
      // more height than the text needs.
      const QSize needed(widget->minimumSizeHint().expandedTo(widget->sizeHint()).width(),
                         QFontMetrics(widget->font()).height());
      QVERIFY2(widget->width() >= needed.width() && widget->height() >= needed.height(),
               qPrintable(QString("%1 is %2x%3, its text needs %4x%5")
                              .arg(name)
                              .arg(widget->width())
                              .arg(widget->height())
                              .arg(needed.width())
                              .arg(needed.height())));
    }
  }

  void switchStartsOnAndTheNameBoxesAsLaidOut() {
    QVERIFY(static_cast<QCheckBox*>(form_->CompressedCheck->Handle())->isChecked());
    const auto* name = static_cast<QLineEdit*>(form_->Nazwa->Handle());
    const auto* arrayName = static_cast<QLineEdit*>(form_->NazwaTablicy->Handle());
    QVERIFY(name->isReadOnly());
    QVERIFY(!arrayName->isReadOnly());
    const QPalette system = QApplication::palette();
    // The read-only box has the colour of the window's face, while the box that takes typing has
    // the normal field colour.
    QCOMPARE(name->palette().color(QPalette::Base), system.color(QPalette::Button));
    QCOMPARE(arrayName->palette().color(QPalette::Base), system.color(QPalette::Base));
  }

  // Goes through a real click and key presses, so it fails if the box is disabled, read-only or
  // covered by something that takes its focus, and it checks that the typed text arrives at
  // Text().
  void arrayNameCanBeTypedFromTheStart() {
    auto* arrayName = static_cast<QLineEdit*>(form_->NazwaTablicy->Handle());
    QTest::mouseClick(arrayName, Qt::LeftButton);
    QTest::keyClicks(arrayName, "logo_1");
    QCOMPARE(form_->NazwaTablicy->Text(), "logo_1");
  }

  void controlsStackBackToFront() {
    QList<QWidget*> stacked;
    // Qt keeps child widgets in stacking order, the last on top, and moves them in this list when
    // they are raised or lowered. Comparing whole lists also catches a child widget that Controls
    // does not know.
    for (QObject* child : form_->Handle()->children()) {
      if (auto* widget = qobject_cast<QWidget*>(child)) stacked << widget;
    }
    QList<QWidget*> expected;
    for (const auto& [name, widget] : Controls(*form_))
      expected << widget;
    QCOMPARE(stacked, expected);
  }

  void focusStartsOnSelectAndTabVisitsTheStops() {
    const QList<QWidget*> withoutConvert = {
        form_->Select->Handle(), form_->Nazwa->Handle(), form_->NazwaTablicy->Handle(),
        form_->CompressedCheck->Handle(), form_->Select->Handle()};
    // Five entries make four Tab presses, the last of which wraps round to Select. Convert is
    // disabled and so skipped, and the walk leaves the focus on Select, where the second walk has
    // to begin.
    QCOMPARE(TabWalk(withoutConvert.size()), withoutConvert);

    form_->Convert->SetEnabled(true);
    const QList<QWidget*> withConvert = {
        form_->Select->Handle(),          form_->Nazwa->Handle(),   form_->NazwaTablicy->Handle(),
        form_->CompressedCheck->Handle(), form_->Convert->Handle(), form_->Select->Handle()};
    // Convert has tab order 0, before Select's 1, so once enabled it is reached after
    // CompressedCheck, when the walk wraps round to the lowest stop.
    QCOMPARE(TabWalk(withConvert.size()), withConvert);
  }

  void windowIsAFixedDialog() {
    QWidget* window = form_->Handle();
    QCOMPARE(window->windowTitle(), "Quillark");
    QCOMPARE(window->size(), QSize(503, 346));
    // Equal minimum and maximum sizes are what keep the window from being resized.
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
    // QFontInfo describes the font really in use, whereas QFont would only repeat what was asked
    // for. The family is therefore compared only where it is installed; elsewhere Qt substitutes
    // another.
    const QFontInfo font(form_->Handle()->font());
    QCOMPARE(font.pixelSize(), 11);
    if (QFontDatabase::families().contains("MS Sans Serif")) {
      QCOMPARE(font.family(), "MS Sans Serif");
    }
    QCOMPARE(QFontInfo(form_->Select->Handle()->font()).family(), font.family());
  }

  void windowShowsTheProgramIconAtEverySize() {
    const QIcon icon = form_->Handle()->windowIcon();
    // The order counts as well as the sizes, since whole lists are compared.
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
  void longestLabelTextsFitTheWindowBesideTheOthers() {
    // A side of 255 gives 255 * 255 = 65025 pixels, and 65026 words with the header. The labels
    // start at x 335 in a window 503 wide, so each has 168 pixels for its text.
    form_->Wymiary->SetCaption("Dimensions: 255x255 px");
    form_->Rozmiar->SetCaption("Oryginal size: 65026 words");
    form_->Compressed->SetCaption("Compressed size: 97538 words");
    QVERIFY2(OutsideTheWindow(*form_).isEmpty(), qPrintable(OutsideTheWindow(*form_).join(", ")));
    QVERIFY2(LayoutFaults(*form_).isEmpty(), qPrintable(LayoutFaults(*form_).join(", ")));
  }

 private:
  // The focused control, then each one that Tab moves the focus to.
  QList<QWidget*> TabWalk(qsizetype count) {
    // The starting control counts as the first entry, so count entries take count - 1 Tab presses.
    // Some control must have the focus beforehand, as the key is sent to whichever widget holds
    // it.
    QList<QWidget*> visited{QApplication::focusWidget()};
    while (visited.size() < count) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget();
    }
    return visited;
  }

  // Owned by the test object and replaced in init; it is null between cleanup and the next init.
  std::unique_ptr<TForm1> form_;
};

// Registers the class under its own name before main runs, so that name is the argument that
// selects it.
QUILLARK_UI_TEST(StartStateTest);

}  // namespace quillark

#include "StartStateTest.moc"
