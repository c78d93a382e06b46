// Closing the main window ends the message loop with exit code 0.
#include <QTest>
#include <QTimer>

#include "tests/ui/UiTest.h"
#include "ui/Form1.h"
#include "window/Application.h"

namespace quillark {

class ProgramEndTest : public QObject {
  Q_OBJECT

 private slots:
  void closingTheMainWindowEndsTheProgramWithZero() {
    TApplication& application = *TApplication::Instance();
    TForm1& form = application.CreateForm<TForm1>();
    bool closed = false;
    QTimer::singleShot(0, [&] { closed = form.Handle()->close(); });

    QCOMPARE(application.Run(), 0);

    QVERIFY(closed);
    QVERIFY(!form.Handle()->isVisible());
  }
};

QUILLARK_UI_TEST(ProgramEndTest);

}  // namespace quillark

#include "ProgramEndTest.moc"
