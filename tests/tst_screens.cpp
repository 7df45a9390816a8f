// SPDX-License-Identifier: MIT
// The message box on a desktop of two monitors: it stands on the one the calculator is on,
// even where the other is the primary one. Runs in tests/under_x.sh --monitors.
#include "Dialogs.h"
#include "Unit1.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { FailOnDroppedSetUp(); }

    void messageBoxIsCentredOnTheCalculatorsMonitor_data()
    {
        QTest::addColumn<bool>("calculatorShown");
        QTest::newRow("calculator shown") << true;
        QTest::newRow("no window shown") << false;
    }

    void messageBoxIsCentredOnTheCalculatorsMonitor()
    {
        QFETCH(bool, calculatorShown);
        QCOMPARE(QGuiApplication::screens().size(), 2);
        Windows windows;
        QScreen *calculators = QGuiApplication::screenAt(Form1->frameGeometry().center());
        QVERIFY(calculators);
        QVERIFY2(calculators != QGuiApplication::primaryScreen(),
                 "the calculator stands on the primary monitor: the test would prove nothing");
        if (!calculatorShown)
            Form1->hide();
        const QScreen *expected = calculatorShown ? calculators : QGuiApplication::primaryScreen();

        // The X server reports where the box went a moment after it is shown.
        const QPoint centre = expected->availableGeometry().center();
        ModalBoxes boxes([&] {
            const QWidget *box = QApplication::activeModalWidget();
            const bool settled =
                QTest::qWaitFor([&] { return box->frameGeometry().center() == centre; }, 2000);
            Q_UNUSED(settled) // what counts is where it stands now
            const QPoint off = box->frameGeometry().center() - centre;
            return QStringLiteral("%1, %2").arg(off.x()).arg(off.y());
        });
        platform::ShowMessage(QStringLiteral("第一和第二色环不可能都为黑色"));
        QCOMPARE(boxes.seen.size(), 1u);
        QCOMPARE(boxes.seen[0].whileUp, QStringLiteral("0, 0"));
    }
};

QTEST_MAIN(ScreensTest)
#include "tst_screens.moc"
