// SPDX-License-Identifier: MIT
// A long, seeded run of random user actions against the real windows, values typed into
// the result box among them. After every step
// the windows must show what the user has done: the compute button, the reading, the
// About window, its timer and its credit. On failure it names the seed and the step;
// SOAK_SEED and SOAK_STEPS repeat or lengthen a run.
#include "BandLists.h"
#include "BandOrder.h"
#include "BandReading.h"
#include "ResistanceReading.h"
#include "ResistorDrawing.h"
#include "Timer.h"
#include "TypedValue.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <QWheelEvent>

#include <array>
#include <random>

namespace {

// What the result box shows after a compute with the lists at these positions, as the
// reading has it (its own tests cover every combination): the items' codes read, the
// messages left aside.
QString ExpectedReading(int first, int second, int multiplier)
{
    struct Box final : reading::ResultBox
    {
        std::string text;
        void Set(std::string_view t) override { text = t; }
        void Clear() override { text.clear(); }
    } box;
    struct Ignored final : reading::MessageBox
    {
        void Show(std::string_view) override {}
    } messages;
    reading::ReadResistance(reading::BandCode(reading::FirstBandItems[first]),
                            reading::BandCode(reading::SecondBandItems[second]),
                            reading::BandCode(reading::MultiplierItems[multiplier]), box, messages);
    return QString::fromStdString(box.text);
}

// Where a user may click on the calculator window, and whether it is bare background.
struct Spot
{
    QWidget *(*widget)();
    QPoint at;
    bool background;
};

const Spot Spots[] = {
    {[]() -> QWidget * { return Form1; }, {10, 10}, true},
    {[]() -> QWidget * { return Form1; }, {240, 80}, true},
    {[]() -> QWidget * { return Form1; }, {620, 300}, true},
    {[]() -> QWidget * { return Form1; }, {240, 400}, true},
    {[]() -> QWidget * { return Form1; }, {280, 427}, true},
    {[]() -> QWidget * { return Form1->Label1; }, {5, 5}, false},
    {[]() -> QWidget * { return Form1->Label6; }, {20, 10}, false},
    {[]() -> QWidget * { return Form1->Panel1; }, {5, 5}, false},
    {[]() -> QWidget * { return Form1->Label4; }, {10, 10}, false},
    {[]() -> QWidget * { return Form1->Edit7; }, {10, 10}, false},
    {[]() -> QWidget * { return Form1->GroupBox1; }, {5, 5}, false},
    {[]() -> QWidget * { return Form1->Edit1; }, {10, 10}, false},
};

struct Model
{
    std::array<int, 3> chosen{-1, -1, -1};
    QString result;
    QString computed;        // what the last compute showed
    bool resultKnown = true; // false after a paste of control characters, until a compute
    bool aboutShown = false;
    bool timerOn = false;
    bool timerTicks = false; // on, and really started
    bool opened = false;
    int creditTop = 256;
};

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { FailOnDroppedSetUp(); }

    void randomUserActions()
    {
        const quint32 seed = qEnvironmentVariableIsSet("SOAK_SEED")
                                 ? qEnvironmentVariableIntValue("SOAK_SEED")
                                 : 20261215u;
        const int steps = qEnvironmentVariableIsSet("SOAK_STEPS")
                              ? qEnvironmentVariableIntValue("SOAK_STEPS")
                              : 20000;
        qInfo("seed %u, %d steps", seed, steps);
        std::mt19937 random(seed);
        auto roll = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

        Windows windows;
        // Drop-downs take the choosing click after a double-click interval; keep it short.
        QApplication::setDoubleClickInterval(1);
        Model model;
        int errorBoxes = 0, typedRead = 0, typedExplained = 0;
        ModalBoxes boxes;
        QElapsedTimer clock;
        clock.start();

        for (int step = 0; step < steps; ++step) {
            const QString where = QStringLiteral("seed %1, step %2").arg(seed).arg(step);
            const int action = roll(100);
            const std::size_t boxesBefore = boxes.seen.size();
            QString expectBox;
            if (action < 6) { // a pick by mouse
                const int n = roll(3), index = roll(10);
                QVERIFY2(ChooseWithMouse(BandList(n + 1), index), qPrintable(where));
                model.chosen[n] = index;
            } else if (action < 30) { // a pick by key: an arrow, Home, End or a digit
                const int n = roll(3);
                QComboBox *list = BandList(n + 1);
                list->setFocus();
                const int key = roll(14);
                const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End};
                int &c = model.chosen[n];
                if (key >= 4) { // a digit picks the row that stands for it
                    const int digit = key - 4;
                    QTest::keyClick(list, Qt::Key(Qt::Key_0 + digit));
                    c = BandRow(digit);
                } else {
                    QTest::keyClick(list, keys[key]);
                    if (keys[key] == Qt::Key_Down)
                        c = c < 9 ? c + 1 : 9;
                    else if (keys[key] == Qt::Key_Up)
                        c = c > 0 ? c - 1 : c;
                    else if (keys[key] == Qt::Key_Home)
                        c = 0;
                    else
                        c = 9;
                }
            } else if (action < 45) { // compute
                QTest::mouseClick(Form1->Button1, Qt::LeftButton);
                const bool enabled =
                    model.chosen[0] >= 0 && model.chosen[1] >= 0 && model.chosen[2] >= 0;
                if (enabled) {
                    model.resultKnown = true;
                    model.result =
                        ExpectedReading(model.chosen[0], model.chosen[1], model.chosen[2]);
                    const bool bothBlack = model.chosen[0] == 9 && model.chosen[1] == 9;
                    if (bothBlack)
                        expectBox = QStringLiteral("第一和第二色环不可能都为黑色");
                    model.computed = model.result;
                    // A reading is described; the emptied box after the message is not.
                    QVERIFY2(Form1->Edit1->accessibleDescription().isEmpty() == bothBlack &&
                                 Form1->Edit1->toolTip().isEmpty() == bothBlack,
                             qPrintable(where));
                }
            } else if (action < 53) { // typing at the end of the result box
                Form1->Edit1->setFocus();
                QTest::keyClick(Form1->Edit1, Qt::Key_End);
                const QString texts[] = {QStringLiteral("12k"), QStringLiteral("电阻"),
                                         QString(QChar(0x7)) + "\t\x1b", QStringLiteral(" "),
                                         QStringLiteral("5m")};
                // Any characters, control characters too, as a keyboard would send them;
                // only the printable ones are text.
                for (const QChar c : texts[roll(5)]) {
                    QTest::sendKeyEvent(QTest::Click, Form1->Edit1, Qt::Key_unknown, QString(c),
                                        Qt::NoModifier);
                    if (c.isPrint() && model.result.size() < Form1->Edit1->maxLength())
                        model.result += c;
                }
                if (roll(2)) {
                    QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
                    model.result.chop(1);
                } else {
                    // Return reads the box as a typed value, as the reading has it (its
                    // own tests cover the forms): its bands chosen and read, or a message
                    // with the box untouched.
                    const reading::TypedValue typed =
                        reading::ReadTypedValue(Form1->Edit1->text().toStdString());
                    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
                    if (typed.kind == reading::Typed::Carried) {
                        model.chosen = {BandRow(typed.bands.first), BandRow(typed.bands.second),
                                        BandRow(typed.bands.power)};
                        model.result =
                            ExpectedReading(model.chosen[0], model.chosen[1], model.chosen[2]);
                        model.computed = model.result;
                        model.resultKnown = true;
                        ++typedRead;
                        QVERIFY2(!Form1->Edit1->accessibleDescription().isEmpty(),
                                 qPrintable(where));
                    } else if (typed.kind != reading::Typed::Blank) {
                        expectBox = QString::fromStdString(typed.explanation);
                        ++typedExplained;
                    }
                }
            } else if (action < 57) { // pasting into the result box
                const QString texts[] = {
                    QString(10000, QLatin1Char('9')), QStringLiteral("4700(K)"),
                    QStringLiteral("a\nb\rc") + QChar(0) + QStringLiteral("d\x7f")};
                const int pasted = roll(3);
                QApplication::clipboard()->setText(texts[pasted]);
                Form1->Edit1->setFocus();
                QTest::keyClick(Form1->Edit1, Qt::Key_End);
                const bool replace = roll(2);
                if (replace)
                    Form1->Edit1->selectAll();
                QTest::keyClick(Form1->Edit1, Qt::Key_V, Qt::ControlModifier);
                if (pasted == 2) {
                    // What becomes of line breaks and control characters is the toolkit's
                    // affair; the result box just has to survive them until the next compute.
                    model.resultKnown = false;
                } else {
                    model.result = ((replace ? QString() : model.result) + texts[pasted])
                                       .left(Form1->Edit1->maxLength());
                }
            } else if (action < 67) { // About, sometimes with no timer to be had
                const bool fail = roll(8) == 0;
                platform::Timer::FailStartsForTesting(fail);
                QTest::mouseClick(Form1->Button2, Qt::LeftButton);
                platform::Timer::FailStartsForTesting(false);
                if (!model.timerOn && fail) {
                    model.timerOn = true;
                    model.timerTicks = false;
                    expectBox = QStringLiteral("Not enough timers available.");
                    ++errorBoxes;
                } else {
                    if (!model.timerOn)
                        model.timerTicks = true;
                    model.timerOn = true;
                    model.aboutShown = true;
                    model.opened = true;
                    model.creditTop = 272;
                }
            } else if (action < 80) { // a click somewhere on the calculator window
                const Spot &spot = Spots[roll(std::size(Spots))];
                Click(spot.widget(), spot.at);
                if (spot.background && model.timerOn) {
                    model.timerOn = model.timerTicks = false;
                    model.aboutShown = false;
                }
            } else if (action < 85) { // the About window closed from its title bar
                Form2->close();
                model.aboutShown = false;
            } else { // ticks
                if (model.timerTicks) {
                    const int ticks = 1 + roll(400);
                    int top = Form2->Label1->y();
                    for (int i = 0; i < ticks; ++i) {
                        Form2->Timer1Timer();
                        top = top - 1 == -50 ? 280 : top - 1;
                        QVERIFY2(Form2->Label1->y() != -50, qPrintable(where));
                    }
                    model.creditTop = top;
                    QVERIFY2(Form2->Label1->y() == model.creditTop, qPrintable(where));
                }
            }

            // What the user must see now.
            const bool allChosen =
                model.chosen[0] >= 0 && model.chosen[1] >= 0 && model.chosen[2] >= 0;
            for (int n = 0; n < 3; ++n)
                QVERIFY2(BandList(n + 1)->currentIndex() == model.chosen[n], qPrintable(where));
            QVERIFY2(Form1->Button1->isEnabled() == allChosen, qPrintable(where));
            QVERIFY2(Form1->Edit1->text().size() <= Form1->Edit1->maxLength(), qPrintable(where));
            QVERIFY2(!model.resultKnown || Form1->Edit1->text() == model.result,
                     qPrintable(where + ": " + Form1->Edit1->text().left(40) + " vs " +
                                model.result.left(40)));
            // A description, where there is one, is of the reading the box still shows.
            QVERIFY2(Form1->Edit1->accessibleDescription().isEmpty() ||
                         (model.resultKnown && Form1->Edit1->text() == model.computed),
                     qPrintable(where));
            QVERIFY2(Form2->isVisible() == model.aboutShown, qPrintable(where));
            QVERIFY2(Form2->Timer1->Enabled() == model.timerOn, qPrintable(where));
            QVERIFY2(Form1->isVisible(), qPrintable(where));
            if (model.opened) {
                // The live timer may have moved the credit between checks, never to -50.
                QVERIFY2(Form2->Label1->x() == 72, qPrintable(where));
                QVERIFY2(Form2->Label1->y() > -50 && Form2->Label1->y() <= 280, qPrintable(where));
                if (!model.timerTicks)
                    QVERIFY2(Form2->Label1->y() == model.creditTop, qPrintable(where));
            } else {
                QVERIFY2(Form2->Label1->pos() == QPoint(40, 256), qPrintable(where));
            }
            if (expectBox.isEmpty()) {
                QVERIFY2(boxes.seen.size() == boxesBefore, qPrintable(where));
            } else {
                QVERIFY2(boxes.seen.size() == boxesBefore + 1, qPrintable(where));
                QVERIFY2(boxes.seen.back().text == expectBox, qPrintable(where));
                QVERIFY2(boxes.seen.back().title == ProgramTitle, qPrintable(where));
            }
            model.creditTop = Form2->Label1->y();
        }
        qInfo("%d steps in %lld ms, %d error boxes, %d typed values read, %d explained", steps,
              clock.elapsed(), errorBoxes, typedRead, typedExplained);
    }

    // The drawing of the resistor and 反过来读, in every count: the wheel over a band and
    // the drawing's keys step that band's list, a change of count gives the drawing that
    // count's lists, and 反过来读 turns the bands round where they are a resistor turned
    // round. The model is the rows of the lists the drawing shows.
    void randomDrawingActions()
    {
        const quint32 seed = qEnvironmentVariableIsSet("SOAK_SEED")
                                 ? qEnvironmentVariableIntValue("SOAK_SEED")
                                 : 20270103u;
        const int steps = qEnvironmentVariableIsSet("SOAK_STEPS")
                              ? qEnvironmentVariableIntValue("SOAK_STEPS") / 4
                              : 5000;
        std::mt19937 random(seed);
        auto roll = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        Windows windows;
        ModalBoxes boxes;
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        int count = 3;
        // The lists of the count in reading order, as the caption order has them.
        auto lists = [&count] {
            QList<QComboBox *> shown;
            QComboBox *const three[] = {Form1->ComboBox1, Form1->ComboBox2, Form1->ComboBox3};
            QComboBox *const more[] = {Form1->ComboBox1, Form1->ComboBox2, Form1->ComboBox4,
                                       Form1->ComboBox5, Form1->ComboBox6, Form1->ComboBox7};
            const std::vector<reading::Role> roles = reading::RolesOf(count);
            for (std::size_t i = 0; i < roles.size(); ++i) {
                if (count == 3)
                    shown << three[i];
                else if (count == 4 && i >= 2)
                    shown << more[i + 1];
                else
                    shown << more[i];
            }
            return shown;
        };
        auto rows = [&lists] {
            QList<int> chosen;
            for (QComboBox *list : lists())
                chosen << list->currentIndex();
            return chosen;
        };
        auto colours = [&count, &lists] {
            std::vector<reading::Colour> chosen;
            const std::vector<reading::Role> roles = reading::RolesOf(count);
            const QList<QComboBox *> shown = lists();
            for (int i = 0; i < shown.size(); ++i)
                chosen.push_back(reading::ColoursOf(roles[std::size_t(i)], count)
                                     .at(std::size_t(shown[i]->currentIndex())));
            return chosen;
        };
        // One step of a band's list, as the wheel and the arrow keys make it.
        auto stepped = [](int row, int rows, int by) {
            if (row < 0)
                return by > 0 ? 0 : -1;
            return std::clamp(row + by, 0, rows - 1);
        };
        QList<int> model = rows();
        for (int step = 0; step < steps; ++step) {
            const QString where = QStringLiteral("seed %1, step %2").arg(seed).arg(step);
            const int action = roll(20);
            const QList<QComboBox *> shown = lists();
            const int band = roll(int(shown.size()));
            if (action < 8) { // a notch of the wheel over a band
                const qreal ratio = Form1->PaintBox1->devicePixelRatioF();
                const DrawingGeometry places =
                    Geometry(reading::RolesOf(count), Form1->PaintBox1->size() * ratio);
                const QPointF at = QPointF(places.bands[std::size_t(band)].center()) / ratio;
                const int by = roll(2) ? 1 : -1;
                QWheelEvent wheel(at, Form1->PaintBox1->mapToGlobal(at), {}, {0, -120 * by},
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(Form1->PaintBox1, &wheel);
                model[band] = stepped(model[band], shown[band]->count(), by);
            } else if (action < 14) { // the keys: to the band, then a step of its colour
                Form1->PaintBox1->setFocus();
                QTest::keyClick(Form1->PaintBox1, Qt::Key_Home);
                for (int i = 0; i < band; ++i)
                    QTest::keyClick(Form1->PaintBox1, Qt::Key_Right);
                const int by = roll(2) ? 1 : -1;
                QTest::keyClick(Form1->PaintBox1, by > 0 ? Qt::Key_Down : Qt::Key_Up);
                model[band] = stepped(model[band], shown[band]->count(), by);
            } else if (action < 16) { // another count
                count = 3 + roll(4);
                QVERIFY2(ChooseBandCount(count), qPrintable(where));
                model = rows();     // the lists keep their rows, or take a value carried over
            } else if (count > 3) { // 反过来读
                const bool all = std::none_of(shown.begin(), shown.end(), [](QComboBox *list) {
                    return list->currentIndex() < 0;
                });
                const std::optional<std::vector<reading::Colour>> turned =
                    all ? reading::TurnedRound(colours()) : std::nullopt;
                QVERIFY2(Form1->Button4->isEnabled() == bool(turned), qPrintable(where));
                QTest::mouseClick(Form1->Button4, Qt::LeftButton);
                if (turned) {
                    QVERIFY2(colours() == *turned, qPrintable(where));
                    model = rows();
                }
            }
            QVERIFY2(rows() == model, qPrintable(where));
            QVERIFY2(Form1->isVisible(), qPrintable(where));
            QVERIFY2(boxes.seen.empty(), qPrintable(where));
        }
    }
};

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
