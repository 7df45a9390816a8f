// SPDX-License-Identifier: MIT
// The About window: opening, the scrolling credit, dismissing, and a timer that fails.
#include "Timer.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace {

void Tick(int times = 1)
{
    for (int i = 0; i < times; ++i)
        Form2->Timer1Timer();
}

void OpenAbout()
{
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
}

// A click on the calculator window's bare background, clear of every control.
void ClickBackground()
{
    Click(Form1, {10, 10});
}

} // namespace

class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { FailOnDroppedSetUp(); }

    void hiddenAtStartWithItsLayout()
    {
        Windows windows;
        QVERIFY(!Form2->isVisible());
        QVERIFY(!Form2->Timer1->Enabled());
        QCOMPARE(Form2->Timer1->Interval(), 1);
        QCOMPARE(Form2->windowTitle(), QStringLiteral("关于"));
        QCOMPARE(Form2->size(), QSize(402, 267));
        QCOMPARE(Form2->pos(), QPoint(288, 196));
        QCOMPARE(Form2->Label1->pos(), QPoint(40, 256));
        QCOMPARE(Form2->Label1->text(), QStringLiteral("作者:Varnelo"));
        // The hint lies above the credit where they overlap.
        QVERIFY(Form2->children().indexOf(Form2->Label2) >
                Form2->children().indexOf(Form2->Label1));
    }

    // White text on the desktop's button-text colour, the hint over the credit.
    void looksAsLaidOut()
    {
        Windows windows;
        OpenAbout();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        // What the window system was given, not a fresh rendering of the widget.
        const QImage image = Form2->screen()->grabWindow(Form2->winId()).toImage();
        QCOMPARE(image.size(), QSize(402, 267));
        const QColor background = QApplication::palette().color(QPalette::ButtonText);
        QCOMPARE(QColor(image.pixel(3, 3)).name(), background.name());
        QCOMPARE(QColor(image.pixel(395, 260)).name(), background.name());
        // Somewhere in the hint's line there is white text.
        bool white = false;
        for (int x = 8; x < 380 && !white; ++x)
            for (int y = 152; y < 168 && !white; ++y)
                white = QColor(image.pixel(x, y)).lightness() > 240;
        QVERIFY(white);
    }

    // From 272 the credit rises a pixel a tick; the tick that would leave it at -50
    // puts it at 280 instead, so the first jump comes after 322 ticks, then one every 330.
    void creditScrollsAndWraps()
    {
        Windows windows;
        OpenAbout();
        QCOMPARE(Form2->Label1->pos(), QPoint(72, 272));
        for (int tick = 1; tick <= 1400; ++tick) {
            Tick();
            const int expected = tick < 322 ? 272 - tick : 280 - (tick - 322) % 330;
            QCOMPARE(Form2->Label1->y(), expected);
            QCOMPARE(Form2->Label1->x(), 72);
        }
    }

    // The states the window passes through: shown or hidden, timer on or off, and where
    // the credit stands.
    void lifecycle_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("ticking");
        QTest::addColumn<QPoint>("credit");
        QTest::newRow("opened") << QStringList{"about"} << true << true << QPoint(72, 272);
        QTest::newRow("opened twice restarts the credit")
            << QStringList{"about", "tick", "tick", "about"} << true << true << QPoint(72, 272);
        QTest::newRow("background click while shown hides and stops")
            << QStringList{"about", "tick", "background"} << false << false << QPoint(72, 271);
        QTest::newRow("background click when off does nothing")
            << QStringList{"background"} << false << false << QPoint(40, 256);
        QTest::newRow("closed from the title bar keeps ticking")
            << QStringList{"about", "close", "tick"} << false << true << QPoint(72, 271);
        QTest::newRow("closed, then opened again starts from 272")
            << QStringList{"about", "close", "tick", "tick", "about"} << true << true
            << QPoint(72, 272);
        QTest::newRow("closed, then background click stops it")
            << QStringList{"about", "close", "background"} << false << false << QPoint(72, 272);
        QTest::newRow("dismissed, then opened again starts from 272")
            << QStringList{"about", "tick", "background", "about"} << true << true
            << QPoint(72, 272);
        QTest::newRow("clicks on controls do not dismiss")
            << QStringList{"about", "label", "heading", "chart", "group", "disabled compute"}
            << true << true << QPoint(72, 272);
    }

    void lifecycle()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, shown);
        QFETCH(bool, ticking);
        QFETCH(QPoint, credit);
        Windows windows;
        for (const QString &step : steps) {
            if (step == "about")
                OpenAbout();
            else if (step == "tick")
                Tick();
            else if (step == "background")
                ClickBackground();
            else if (step == "close")
                Form2->close();
            else if (step == "label")
                Click(Form1->Label1, {5, 5});
            else if (step == "heading")
                Click(Form1->Label6, {5, 5});
            else if (step == "chart")
                Click(Form1->Panel1, {5, 5});
            else if (step == "group")
                Click(Form1->GroupBox1, {5, 5});
            else if (step == "disabled compute")
                Click(Form1->Button1, {5, 5});
            else
                QFAIL(qPrintable("unknown step " + step));
        }
        QCOMPARE(Form2->isVisible(), shown);
        QCOMPARE(Form2->Timer1->Enabled(), ticking);
        QCOMPARE(Form2->Label1->pos(), credit);
        QVERIFY(Form1->isVisible());
    }

    // The real timer moves the credit while the window shows.
    void creditMovesOnItsOwn()
    {
        Windows windows;
        OpenAbout();
        QTRY_VERIFY(Form2->Label1->y() < 268);
    }

    // Closed from its title bar, the window hides but its timer goes on moving the credit.
    void creditMovesOnWhileHidden()
    {
        Windows windows;
        OpenAbout();
        Form2->close();
        QVERIFY(!Form2->isVisible());
        const int top = Form2->Label1->y();
        QTRY_VERIFY(Form2->Label1->y() < top - 2);
        QVERIFY(!Form2->isVisible());
    }

    // When the system has no timer to give, the error box says so, the window stays
    // hidden, and the timer counts as on although it never ticks. Pressed again, the About
    // button makes no new attempt and shows the window, the credit standing still. Either
    // way a background click turns the timer off and hides the window, and with timers to
    // be had again the About button works as ever.
    void timerThatCannotStart_data()
    {
        QTest::addColumn<bool>("aboutAgain");
        QTest::newRow("then a background click") << false;
        QTest::newRow("then About again, then a background click") << true;
    }

    void timerThatCannotStart()
    {
        QFETCH(bool, aboutAgain);
        Windows windows;
        {
            NoTimersToBeHad noTimers;
            ModalBoxes boxes;
            OpenAbout();
            QCOMPARE(boxes.seen.size(), 1u);
            QCOMPARE(boxes.seen[0].title, ProgramTitle);
            QCOMPARE(boxes.seen[0].text, QStringLiteral("Not enough timers available."));
            QVERIFY(!Form2->isVisible());
            QVERIFY(Form2->Timer1->Enabled());
            if (aboutAgain) {
                OpenAbout();
                QCOMPARE(boxes.seen.size(), 1u);
                QVERIFY(Form2->isVisible());
                QCOMPARE(Form2->Label1->pos(), QPoint(72, 272));
                QTest::qWait(100);
                QCOMPARE(Form2->Label1->pos(), QPoint(72, 272));
            }
        }
        ClickBackground();
        QVERIFY(!Form2->Timer1->Enabled());
        QVERIFY(!Form2->isVisible());
        OpenAbout();
        QVERIFY(Form2->isVisible());
        QTRY_VERIFY(Form2->Label1->y() < 272);
    }
};

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
