// SPDX-License-Identifier: MIT
// The calculator window as a user meets it.
#include "BandOrder.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowTestSupport.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {

const QString BothBlack = QStringLiteral("第一和第二色环不可能都为黑色");

// Picks the rows of all three lists with the mouse and presses the compute button.
bool Compute(int first, int second, int multiplier)
{
    if (!ChooseWithMouse(BandList(1), first) || !ChooseWithMouse(BandList(2), second) ||
        !ChooseWithMouse(BandList(3), multiplier))
        return false;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    return true;
}

} // namespace

class CalculatorTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { FailOnDroppedSetUp(); }

    void startsWithNothingChosenAndComputeDisabled()
    {
        Windows windows;
        QCOMPARE(Form1->windowTitle(), QStringLiteral("色环电阻计算器"));
        QVERIFY(Form1->isVisible());
        QVERIFY(!Form2->isVisible());
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(BandList(n)->currentIndex(), -1);
            QCOMPARE(BandList(n)->currentText(), QString());
            QCOMPARE(BandList(n)->count(), 10);
        }
        QCOMPARE(Form1->Edit1->text(), QString());
        QVERIFY(!Form1->Button1->isEnabled());
    }

    // The window's client area and position are those of the layout.
    void geometryIsTheLayouts()
    {
        Windows windows;
        QCOMPARE(Form1->size(), QSize(639, 503));
        QCOMPARE(Form1->pos(), QPoint(98, 7));
        QCOMPARE(Form1->ComboBox2->geometry().topLeft(), QPoint(392, 136));
        QCOMPARE(Form1->ComboBox2->width(), 73);
        QCOMPARE(Form1->Label1->size(), QSize(61, 16));
        QVERIFY(Form1->Label6->width() != 232 || Form1->Label6->height() != 37);
        QCOMPARE(Form1->Edit1->geometry(), QRect(16, 48, 201, 32));
    }

    void computeIsEnabledByTheThirdChoice_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("first, second, third") << QList<int>{1, 2, 3};
        QTest::newRow("third, first, second") << QList<int>{3, 1, 2};
        QTest::newRow("second, third, first") << QList<int>{2, 3, 1};
        QTest::newRow("one list twice, then the others") << QList<int>{1, 1, 3, 2};
    }

    void computeIsEnabledByTheThirdChoice()
    {
        QFETCH(QList<int>, order);
        Windows windows;
        QSet<int> chosen;
        for (int n : order) {
            QVERIFY(ChooseWithMouse(BandList(n), 4));
            chosen.insert(n);
            QCOMPARE(Form1->Button1->isEnabled(), chosen.size() == 3);
        }
        // It stays enabled whatever is chosen next.
        QVERIFY(ChooseWithMouse(BandList(2), 9));
        QVERIFY(Form1->Button1->isEnabled());
    }

    void choosingByKeyboardCounts()
    {
        Windows windows;
        for (int n = 1; n <= 3; ++n) {
            BandList(n)->setFocus();
            QTest::keyClick(BandList(n), Qt::Key_Down);
        }
        QVERIFY(Form1->Button1->isEnabled());
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        // The first item of each list: brown, brown, brown.
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("110"));
    }

    void computesFromTheCurrentChoices_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<QString>("shown");
        QTest::newRow("brown black yellow") << 0 << 9 << 3 << "100(K)";
        QTest::newRow("yellow violet grey") << 3 << 6 << 7 << "4700(M)";
        QTest::newRow("black red orange") << 9 << 1 << 2 << " 2000";
        QTest::newRow("white white black") << 8 << 8 << 9 << "99";
    }

    // Whatever the user typed into the result box is overwritten by the next compute.
    void computesFromTheCurrentChoices()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, multiplier);
        QFETCH(QString, shown);
        Windows windows;
        QVERIFY(Compute(0, 0, 0));
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("110"));

        Form1->Edit1->setFocus();
        QTest::keyClicks(Form1->Edit1, QStringLiteral("typed"));
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("110typed"));
        QVERIFY(Compute(first, second, multiplier));
        QCOMPARE(Form1->Edit1->text(), shown);
    }

    // Black, black, yellow: the shortened reading stands while the message is up; once
    // it is dismissed the result box is empty.
    void bothLeadingBandsBlack()
    {
        Windows windows;
        ModalBoxes boxes([] { return Form1->Edit1->text(); });
        QVERIFY(Compute(9, 9, 3));
        QCOMPARE(boxes.seen.size(), 1u);
        QCOMPARE(boxes.seen[0].title, ProgramTitle);
        QCOMPARE(boxes.seen[0].text, BothBlack);
        QCOMPARE(boxes.seen[0].whileUp, QStringLiteral(" 00(K)"));
        // In the middle of the screen, not over the window.
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY((boxes.seen[0].centre - screenCentre).manhattanLength() <= 2);
        QCOMPARE(Form1->Edit1->text(), QString());
    }

    void swatchesCannotBeEdited()
    {
        Windows windows;
        const QString before = Form1->Edit3->text();
        Form1->Edit3->setFocus();
        QTest::keyClicks(Form1->Edit3, QStringLiteral("x"));
        QCOMPARE(Form1->Edit3->text(), before);
    }

    // Focus starts at the first list; Tab goes round every control that takes focus, in
    // the layout's order (the chart's swatches by their names), the choice of count as one
    // stop after the Close button, the drawing of the resistor after it, and back to the
    // start, passing over the compute button
    // while it is off.
    void tabOrderGoesRound_data()
    {
        QTest::addColumn<bool>("computeOn");
        QTest::newRow("compute off") << false;
        QTest::newRow("compute on") << true;
    }

    void tabOrderGoesRound()
    {
        QFETCH(bool, computeOn);
        Windows windows;
        if (computeOn)
            for (int n = 1; n <= 3; ++n)
                QVERIFY(ChooseWithMouse(BandList(n), 0));
        QCOMPARE(Form1->Button1->isEnabled(), computeOn);
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        if (computeOn)
            Form1->ComboBox1->setFocus(); // choosing left it in the third list
        QCOMPARE(QApplication::focusWidget(), Form1->ComboBox1);
        QStringList expected{"ComboBox1", "Button1", "ComboBox2",    "ComboBox3", "Button2",
                             "Edit2",     "Edit3",   "Edit4",        "Edit5",     "Edit6",
                             "Edit7",     "Edit8",   "Edit9",        "Edit10",    "Edit12",
                             "Edit1",     "Button3", "RadioButton1", "PaintBox1", "ComboBox1"};
        if (!computeOn)
            expected.removeAll(QStringLiteral("Button1"));
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    // Return and Enter press a focused button as Space and a click do.
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        for (const char *button : {"compute", "about", "close"}) {
            QTest::addRow("%s by Return", button) << button << int(Qt::Key_Return);
            QTest::addRow("%s by Enter", button) << button << int(Qt::Key_Enter);
        }
    }

    void returnPressesTheFocusedButton()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        Windows windows;
        for (int n = 1; n <= 3; ++n) {
            BandList(n)->setFocus();
            QTest::keyClick(BandList(n), Qt::Key_Down);
        }
        QPushButton *pressed = button == "compute" ? Form1->Button1
                               : button == "about" ? Form1->Button2
                                                   : Form1->Button3;
        pressed->setFocus();
        QTest::keyClick(pressed, Qt::Key(key));
        QCOMPARE(Form1->Edit1->text(), button == "compute" ? QStringLiteral("110") : QString());
        QCOMPARE(Form2->isVisible(), button == "about");
        QCOMPARE(Form1->isVisible(), button != "close");
    }

    // Everything the mouse does, by the keyboard alone: three choices with the arrow keys,
    // compute, About, back to the calculator as the window manager's switch does, Close.
    void wholeRunByKeyboard()
    {
        Windows windows;
        QString reading;
        bool aboutShown = false;
        QTimer::singleShot(0, [&] {
            Form1->activateWindow();
            if (!QTest::qWaitForWindowActive(Form1))
                return;
            auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
            key(Qt::Key_Down); // brown in the first list, where the focus starts
            key(Qt::Key_Tab);  // over the compute button, still off
            key(Qt::Key_Down); // brown
            key(Qt::Key_Tab);
            for (int i = 0; i < 4; ++i) // yellow
                key(Qt::Key_Down);
            key(Qt::Key_Backtab);
            key(Qt::Key_Backtab); // back to the compute button, now on
            key(Qt::Key_Return);
            reading = Form1->Edit1->text();
            for (int i = 0; i < 3; ++i)
                key(Qt::Key_Tab); // the About button
            key(Qt::Key_Return);
            aboutShown = Form2->isVisible();
            Form1->activateWindow();
            if (!QTest::qWaitForWindowActive(Form1))
                return;
            for (int i = 0; i < 30 && QApplication::focusWidget() != Form1->Button3; ++i)
                key(Qt::Key_Tab);
            key(Qt::Key_Return);
        });
        EndsALoopThatHangs guard;
        QCOMPARE(windows.application().Run(), 0);
        QCOMPARE(reading, QStringLiteral("110(K)"));
        QVERIFY(aboutShown);
        QVERIFY(!Form2->isVisible());
    }

    void swatchColours_data()
    {
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("brown is maroon") << "Edit2" << QColor(128, 0, 0);
        QTest::newRow("red") << "Edit5" << QColor(255, 0, 0);
        QTest::newRow("orange from the start") << "Edit10" << QColor(252, 127, 1);
        QTest::newRow("yellow") << "Edit3" << QColor(255, 255, 0);
        QTest::newRow("green") << "Edit12" << QColor(0, 128, 0);
        QTest::newRow("blue is the highlight")
            << "Edit6" << QApplication::palette().color(QPalette::Highlight);
        QTest::newRow("violet is purple") << "Edit9" << QColor(128, 0, 128);
        QTest::newRow("grey is the midlight")
            << "Edit4" << QApplication::palette().color(QPalette::Midlight);
        QTest::newRow("white is the base")
            << "Edit8" << QApplication::palette().color(QPalette::Base);
        QTest::newRow("black") << "Edit7" << QColor(0, 0, 0);
    }

    // Read off the first paint, in the box's lower left where no text stands.
    void swatchColours()
    {
        QFETCH(QString, swatch);
        QFETCH(QColor, colour);
        Windows windows;
        auto *edit = Form1->findChild<QLineEdit *>(swatch);
        QVERIFY(edit);
        const QImage image = edit->grab().toImage();
        QCOMPARE(QColor(image.pixel(8, image.height() / 2)).name(), colour.name());
    }

    // The drop-down is as wide as the box, shows eight rows and scrolls for the rest,
    // and nothing of an item beyond its colour name is drawn, open or closed.
    void dropDownShowsOnlyNames()
    {
        Windows windows;
        QComboBox *list = Form1->ComboBox3;
        list->showPopup();
        QAbstractItemView *view = list->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        QCOMPARE(view->window()->width(), list->width());
        const QModelIndex top = view->indexAt(QPoint(2, 2));
        const QModelIndex bottom = view->indexAt(QPoint(2, view->viewport()->height() - 2));
        QCOMPARE(top.row(), 0);
        QCOMPARE(bottom.row(), 7);
        QVERIFY(view->verticalScrollBar()->isVisible());
        QVERIFY(view->verticalScrollBar()->maximum() > 0);

        // The text drawn in the first row and in the closed box ends where the colour
        // name ends: neither an ellipsis in its place nor anything past it.
        const int nameWidth = QFontMetrics(view->font()).horizontalAdvance(QStringLiteral("棕色"));
        const QRect firstRow = view->visualRect(top);
        const int rowTextRight = TextRight(view->viewport()->grab().toImage(), firstRow);
        QVERIFY2(rowTextRight >= firstRow.left() + nameWidth * 3 / 4,
                 qPrintable(QString::number(rowTextRight)));
        QVERIFY2(rowTextRight <= firstRow.left() + nameWidth + 8,
                 qPrintable(QString::number(rowTextRight)));
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!view->window()->isVisible());

        QVERIFY(ChooseWithMouse(list, 8)); // white: nine zeros, the longest item
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        const int closedTextRight = TextRight(list->grab().toImage(), field);
        QVERIFY2(closedTextRight >= field.left() + nameWidth * 3 / 4,
                 qPrintable(QString::number(closedTextRight)));
        QVERIFY2(closedTextRight <= field.left() + nameWidth + 8,
                 qPrintable(QString::number(closedTextRight)));
    }

    // The reading's own text stays; hovering it shows the value as people write it, and a
    // screen reader says it as people say it. Neither outlives the reading it describes:
    // gone with the both-black message, and when the user edits the box.
    void resultBoxDescribesTheValue()
    {
        Windows windows;
        const QString nbsp(QChar(0x00A0)), narrow(QChar(0x202F));
        ModalBoxes boxes;
        QVERIFY(Compute(3, 6, 4)); // yellow, violet, green
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("4700(K)"));
        QCOMPARE(Form1->Edit1->toolTip(), "4.7" + nbsp + "MΩ（4" + narrow + "700" + narrow + "000" +
                                              nbsp + "Ω）\nE6 标准值");
        QCOMPARE(Form1->Edit1->accessibleDescription(), QStringLiteral("4.7 兆欧"));

        // Below a thousand the exact ohms add nothing; a value outside E24 says so.
        QVERIFY(Compute(3, 7, 0)); // yellow, grey, brown
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("480"));
        QCOMPARE(Form1->Edit1->toolTip(), "480" + nbsp + "Ω\n不是 E24 标准值：相邻的 E24 值为 470" +
                                              nbsp + "Ω 和 510" + nbsp + "Ω，请核对色环");
        QCOMPARE(Form1->Edit1->accessibleDescription(), QStringLiteral("480 欧，不是标准值"));

        QVERIFY(Compute(9, 9, 0)); // black, black, brown
        QCOMPARE(boxes.seen.size(), 1u);
        QCOMPARE(Form1->Edit1->text(), QString());
        QCOMPARE(Form1->Edit1->toolTip(), QString());
        QCOMPARE(Form1->Edit1->accessibleDescription(), QString());

        QVERIFY(Compute(0, 9, 1)); // brown, black, red
        QCOMPARE(Form1->Edit1->accessibleDescription(), QStringLiteral("1 千欧"));
        Form1->Edit1->setFocus();
        QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
        QCOMPARE(Form1->Edit1->toolTip(), QString());
        QCOMPARE(Form1->Edit1->accessibleDescription(), QString());
    }

    // A digit picks the row that stands for it, in a closed list and in a dropped-down
    // one, which it closes, and runs the list's choice handler: with the other two lists
    // chosen, the compute button comes on. With Ctrl or Alt, or a letter, nothing is
    // chosen. Expected rows come from the colour order, not from the program.
    void digitPicksItsRow_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("row");
        const int none = Qt::NoModifier;
        QTest::newRow("first, closed, 4") << 1 << false << int(Qt::Key_4) << none << BandRow(4);
        QTest::newRow("first, open, 6 is 篮色")
            << 1 << true << int(Qt::Key_6) << none << BandRow(6);
        QTest::newRow("second, open, 7") << 2 << true << int(Qt::Key_7) << none << BandRow(7);
        QTest::newRow("second, closed, 0 is black")
            << 2 << false << int(Qt::Key_0) << none << BandRow(0);
        QTest::newRow("multiplier, closed, 9 zeros")
            << 3 << false << int(Qt::Key_9) << none << BandRow(9);
        QTest::newRow("multiplier, open, keypad 5")
            << 3 << true << int(Qt::Key_5) << int(Qt::KeypadModifier) << BandRow(5);
        QTest::newRow("first, closed, Ctrl+3")
            << 1 << false << int(Qt::Key_3) << int(Qt::ControlModifier) << -1;
        QTest::newRow("second, open, Alt+2")
            << 2 << true << int(Qt::Key_2) << int(Qt::AltModifier) << -1;
        QTest::newRow("third, closed, a letter") << 3 << false << int(Qt::Key_A) << none << -1;
    }

    void digitPicksItsRow()
    {
        QFETCH(int, list);
        QFETCH(bool, open);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, row);
        Windows windows;
        for (int other = 1; other <= 3; ++other)
            if (other != list)
                BandList(other)->setCurrentIndex(0); // chosen, their handlers not run
        QComboBox *box = BandList(list);
        QWidget *target = box;
        if (open) {
            box->showPopup();
            QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
            target = box->view();
        }
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box->currentIndex(), row);
        QCOMPARE(Form1->Button1->isEnabled(), row >= 0);
        if (row >= 0)
            QTRY_VERIFY(!box->view()->window()->isVisible());
        if (list == 1 && row == 5)
            QVERIFY(box->currentText().startsWith(QStringLiteral("篮色")));
    }

    // Yellow, violet, green by their digits alone, then back to the compute button.
    void digitsAloneReadAValue()
    {
        Windows windows;
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QCOMPARE(QApplication::focusWidget(), Form1->ComboBox1);
        auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), k, modifiers);
        };
        key(Qt::Key_4);
        key(Qt::Key_Tab); // over the compute button, still off
        key(Qt::Key_7);
        key(Qt::Key_Tab);
        key(Qt::Key_5);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Form1->Button1);
        key(Qt::Key_Return);
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("4700(K)"));
    }

    // A value typed into the result box, as real keys, chooses its bands as a user would,
    // so the compute button comes on, and is read: the box shows the reading's own text,
    // described, selected and focused for the next value. Rows come from the colour order.
    void typedValueChoosesItsBands_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("digits"); // first, second, zeros
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("series");
        const int enter = Qt::Key_Enter, ret = Qt::Key_Return;
        QTest::newRow("4k7") << "4k7" << ret << QList<int>{4, 7, 2} << "4700"
                             << "E6 标准值";
        QTest::newRow("full-width 4.7k, keypad Enter")
            << "４．７ｋ" << enter << QList<int>{4, 7, 2} << "4700"
            << "E6 标准值";
        QTest::newRow("4.7千欧") << "4.7千欧" << ret << QList<int>{4, 7, 2} << "4700"
                                 << "E6 标准值";
        QTest::newRow("500 is green, black, brown") << "500" << ret << QList<int>{5, 0, 1} << "500"
                                                    << "不是 E24 标准值";
        QTest::newRow("5 takes a black first band") << "5 Ω" << ret << QList<int>{0, 5, 0} << " 5"
                                                    << "不是 E24 标准值";
        QTest::newRow("its own 4700(K)") << "4700(K)" << ret << QList<int>{4, 7, 5} << "4700(K)"
                                         << "E6 标准值";
        QTest::newRow("1.2M is mega") << "1.2M" << ret << QList<int>{1, 2, 5} << "1200(K)"
                                      << "E12 标准值";
        QTest::newRow("1.5meg is mega") << "1.5meg" << ret << QList<int>{1, 5, 5} << "1500(K)"
                                        << "E6 标准值";
        QTest::newRow("4.7万 is 47 kΩ") << "4.7万" << ret << QList<int>{4, 7, 3} << "47000"
                                        << "E6 标准值";
        // ±20 % is what three bands mean: read without a word.
        QTest::newRow("spaced 2 200 Ω ±20%")
            << "2 200 Ω ±20%" << ret << QList<int>{2, 2, 2} << "2200"
            << "E6 标准值";
        QTest::newRow("direction marks and a zero-width space")
            << QStringLiteral("\u200E3\u200B3k\u200F") << ret << QList<int>{3, 3, 3} << "33000"
            << "E6 标准值";
    }

    void typedValueChoosesItsBands()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QList<int>, digits);
        QFETCH(QString, shown);
        QFETCH(QString, series);
        Windows windows;
        ModalBoxes boxes;
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->Edit1->setFocus();
        TypeText(Form1->Edit1, typed);
        QTest::keyClick(Form1->Edit1, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(boxes.seen.size(), 0u);
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(BandList(n)->currentIndex(), BandRow(digits[n - 1]));
        QVERIFY(Form1->Button1->isEnabled());
        QCOMPARE(Form1->Edit1->text(), shown);
        QVERIFY2(Form1->Edit1->toolTip().contains(QLatin1Char('\n') + series),
                 qPrintable(Form1->Edit1->toolTip()));
        QVERIFY(!Form1->Edit1->accessibleDescription().isEmpty());
        QCOMPARE(Form1->Edit1->selectedText(), shown);
        QCOMPARE(QApplication::focusWidget(), Form1->Edit1);

        // The next value is typed over the last.
        TypeText(Form1->Edit1, QStringLiteral("10"));
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("10"));
        QCOMPARE(BandList(3)->currentIndex(), BandRow(0));
    }

    // A text three bands cannot show brings the program's message, in Chinese, with the
    // nearest values they can show; after it the box holds exactly what was typed, with
    // the focus, and the lists and the compute button are as they were. A blank box does
    // nothing at all.
    void untypableValueIsExplainedAndNothingIsLost_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("said"); // empty: no message at all
        const QString nbsp(QChar(0x00A0));
        QTest::newRow("three digits")
            << "4.75k"
            << QStringList{"4.75" + nbsp + "kΩ", "4.7" + nbsp + "kΩ（黄色、紫色、红色）",
                           "4.8" + nbsp + "kΩ（黄色、灰色、红色）"};
        QTest::newRow("surface-mount code")
            << "103" << QStringList{"10" + nbsp + "kΩ（棕色、黑色、橙色）"};
        QTest::newRow("not whole") << "4.7" << QStringList{"金色或银色", "5" + nbsp + "Ω"};
        QTest::newRow("too large") << "100G" << QStringList{"99" + nbsp + "GΩ（白色、白色、白色）"};
        QTest::newRow("zero") << "0" << QStringList{"一条黑色色环"};
        QTest::newRow("milliohms, and what mega would be")
            << "10mΩ"
            << QStringList{"0.01" + nbsp + "Ω",
                           "若指 10" + nbsp + "MΩ，请输入 10MΩ：棕色、黑色、蓝色"};
        QTest::newRow("three digits and a fraction")
            << "47.5" << QStringList{"五色环", "金色或银色"};
        QTest::newRow("tera") << "1T" << QStringList{"99" + nbsp + "GΩ（白色、白色、白色）"};
        QTest::newRow("no value") << "4k7k" << QStringList{"“4k7k”", "4.7千欧"};
        QTest::newRow("a space among digits") << "2 2k" << QStringList{"“2 2k”", "4.7千欧"};
        QTest::newRow("no tolerance the code has") << "4 700%" << QStringList{"“4 700%”"};
        QTest::newRow("format characters unquoted")
            << QStringLiteral("\u200E4k7k\u200F") << QStringList{"“4k7k”"};
        QTest::newRow("markup stays text") << "<b>4k7</b>" << QStringList{"“<b>4k7</b>”"};
        QTest::newRow("blank") << QStringLiteral("  \u3000") << QStringList{};
    }

    void untypableValueIsExplainedAndNothingIsLost()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, said);
        Windows windows;
        ModalBoxes boxes;
        QVERIFY(ChooseWithMouse(BandList(1), 3));
        QVERIFY(ChooseWithMouse(BandList(2), 6));
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->Edit1->setFocus();
        TypeText(Form1->Edit1, typed);
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), said.isEmpty() ? 0u : 1u);
        if (!said.isEmpty()) {
            QCOMPARE(boxes.seen[0].title, ProgramTitle);
            QCOMPARE(boxes.seen[0].format, Qt::PlainText);
            for (const QString &part : said)
                QVERIFY2(boxes.seen[0].text.contains(part), qPrintable(boxes.seen[0].text));
        }
        QCOMPARE(Form1->Edit1->text(), typed);
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit1);
        QCOMPARE(BandList(1)->currentIndex(), 3);
        QCOMPARE(BandList(2)->currentIndex(), 6);
        QCOMPARE(BandList(3)->currentIndex(), -1);
        QVERIFY(!Form1->Button1->isEnabled());
    }

    // A screen reader hears a list by its caption and the chosen colour's name alone.
    void listsAreHeardByCaptionAndColourName()
    {
        Windows windows;
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(Form1->ComboBox3);
        QVERIFY(list);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("第三色环"));
        QCOMPARE(list->text(QAccessible::Value), QString());
        QVERIFY(ChooseWithMouse(Form1->ComboBox3, 8));
        QCOMPARE(list->text(QAccessible::Value), QStringLiteral("白色"));
        QVERIFY(list->textInterface());
        QCOMPARE(list->textInterface()->text(0, list->textInterface()->characterCount()),
                 QStringLiteral("白色"));
    }

    void closeEndsTheProgramWithAboutShown()
    {
        Windows windows;
        bool aboutWasShown = false;
        QTimer::singleShot(0, [&] {
            QTest::mouseClick(Form1->Button2, Qt::LeftButton);
            aboutWasShown = Form2->isVisible();
            QTest::mouseClick(Form1->Button3, Qt::LeftButton);
        });
        EndsALoopThatHangs guard;
        QCOMPARE(windows.application().Run(), 0);
        QVERIFY(aboutWasShown);
        QVERIFY(!Form1->isVisible());
        QVERIFY(!Form2->isVisible());
    }
};

QTEST_MAIN(CalculatorTest)
#include "tst_calculator.moc"
