// SPDX-License-Identifier: MIT
// Loaded into the calculator with LD_PRELOAD by the benchmark. Once the calculator's window
// has first been painted completely, it drives the program through what a user does with
// it, each interaction repeated (BENCH_REPEATS, 20 by default) and alternated so that every
// one really changes something, and times each from its input to the window's repaint.
// It writes one line per sample to the file named by BENCH_OUT, "name microseconds", and
// ends the program (with BENCH_TRACE set, it also tells on the standard error what the
// window shows after each); "name absent" where this build has no such control, "name no-repaint"
// where the window was not repainted within a second. It also times, wherever the drawing
// of the resistor (PaintBox1) is painted, its paint alone. The program itself carries no
// benchmark code.
//
// The input goes the way a user's does: into the toolkit's queue of window-system events,
// as the X11 connection puts a key, a button or a wheel turn there, and from there through
// the application to the focused control or the control under the pointer. The clock starts
// as the input enters the queue and stops when the top-level window has repainted and flushed
// its backing store to the window system (what the X server then does with the pixels is not
// counted): the probe runs the window's own handling of its update request itself and stamps
// the time after it, counting the paint events that handling sends, so that an update
// request with nothing to repaint is not taken for the repaint. The paint of the drawing is
// timed the same way, around its own handling of its paint event.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

long long Microseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Counts the paint events a repaint of the window sends its widgets.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

class Driver : public QObject
{
public:
    explicit Driver(QWidget *window) : window_(window), handle_(window->windowHandle())
    {
        const char *repeats = std::getenv("BENCH_REPEATS");
        repeats_ = repeats ? std::max(1, std::atoi(repeats)) : 20;
        window_->installEventFilter(this);
        timeout_.setSingleShot(true);
        timeout_.setInterval(1000);
        connect(&timeout_, &QTimer::timeout, this, [this] { Stop(-1); });
        quiet_.setInterval(10);
        connect(&quiet_, &QTimer::timeout, this, &Driver::QuietTick);
        // A blinking text cursor repaints the window twice a second of itself, which would
        // pass for the repaint of an input that brought none, and fall into the quiet waits.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        Plan();
        window_->activateWindow();
        WaitQuiet();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::UpdateRequest) {
            sawUpdate_ = true;
            if (!timing_)
                return false;
            counter_.paints = 0;
            qApp->installEventFilter(&counter_);
            watched->event(event);
            qApp->removeEventFilter(&counter_);
            if (counter_.paints > 0)
                Stop(Microseconds() - started_);
            return true;
        }
        if (watched == drawing_ && event->type() == QEvent::Paint) {
            const long long start = Microseconds();
            watched->event(event);
            results_.emplace_back("PaintBox1-paint", std::to_string(Microseconds() - start));
            return true;
        }
        return false;
    }

private:
    // One step of the plan: an input timed under the name of its interaction, or, without
    // a name, one that only sets the window up for the next.
    struct Step
    {
        int interaction;
        const char *timed;
        std::function<void()> act;
    };

    QWidget *Control(const char *name) const { return window_->findChild<QWidget *>(name); }

    // Where the middle of a control lies, on the window and on the screen, in the native
    // pixels the window system tells positions in.
    std::pair<QPointF, QPointF> At(const char *name) const
    {
        QWidget *control = Control(name);
        return AtWindow(control->mapTo(window_, control->rect().center()));
    }

    // The middle of a part of a control as a screen reader finds it, such as a band of the
    // drawing, whose places only the drawing knows; the middle of the control without one.
    std::pair<QPointF, QPointF> AtPart(const char *name, int part) const
    {
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(Control(name));
        if (!control || part >= control->childCount() || !control->child(part))
            return At(name);
        return AtWindow(window_->mapFromGlobal(control->child(part)->rect().center()));
    }

    std::pair<QPointF, QPointF> AtWindow(QPoint local) const
    {
        const qreal scale = handle_->devicePixelRatio();
        return {QPointF(local) * scale, QPointF(handle_->mapToGlobal(local)) * scale};
    }

    void Key(QEvent::Type type, int key, const QString &text = {})
    {
        QWindowSystemInterface::handleKeyEvent(handle_, type, key, Qt::NoModifier, text);
    }
    void Press(int key, const QString &text = {}) { Key(QEvent::KeyPress, key, text); }
    void Release(int key, const QString &text = {}) { Key(QEvent::KeyRelease, key, text); }

    void Mouse(const char *name, QEvent::Type type)
    {
        const auto [local, global] = At(name);
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QWindowSystemInterface::handleMouseEvent(handle_, local, global, held, button, type);
    }

    void Wheel(const char *name, int part, int notch)
    {
        const auto [local, global] = AtPart(name, part);
        QWindowSystemInterface::handleWheelEvent(handle_, local, global, QPoint(),
                                                 QPoint(0, notch));
    }

    void Focus(const char *name) { Control(name)->setFocus(Qt::OtherFocusReason); }

    // Types a value into the result box and presses Return, untimed.
    void TypeValue(int interaction, const QString &value)
    {
        Setup(interaction, [this, value] {
            Focus("Edit1");
            static_cast<QLineEdit *>(Control("Edit1"))->setText(value);
            Press(Qt::Key_Return, QStringLiteral("\r"));
        });
        Setup(interaction, [this] { Release(Qt::Key_Return, QStringLiteral("\r")); });
    }

    void Setup(int interaction, std::function<void()> act)
    {
        plan_.push_back({interaction, nullptr, std::move(act)});
    }
    void Timed(int interaction, const char *name, std::function<void()> act)
    {
        plan_.push_back({interaction, name, std::move(act)});
    }
    // Starts an interaction: where one of the controls it needs is missing in this build,
    // it is reported as not there and its steps are left out.
    int Interaction(const char *name, std::vector<const char *> controls)
    {
        const int interaction = interactions_++;
        Setup(interaction, [this, interaction, name, controls] {
            for (const char *control : controls)
                if (!Control(control)) {
                    results_.emplace_back(name, "absent");
                    while (!plan_.empty() && plan_.front().interaction == interaction)
                        plan_.pop_front();
                    return;
                }
        });
        return interaction;
    }

    // A key pressed on a focused control, timed, and let go of untimed.
    void TimedKey(int interaction, const char *name, int key)
    {
        Timed(interaction, name, [this, key] { Press(key); });
        Setup(interaction, [this, key] { Release(key); });
    }

    // A click: the pointer moved over the control and the button pressed, untimed, as a
    // button shows itself pressed before it acts; the release, when it acts, timed.
    void TimedClick(int interaction, const char *name, const char *control)
    {
        Setup(interaction, [this, control] { Mouse(control, QEvent::MouseMove); });
        Setup(interaction, [this, control] { Mouse(control, QEvent::MouseButtonPress); });
        Timed(interaction, name, [this, control] { Mouse(control, QEvent::MouseButtonRelease); });
    }

    void Plan()
    {
        // Three bands, as the program starts. Each typed value chooses all three lists.
        int i = Interaction("typed-return-3", {"Edit1"});
        for (int n = 0; n < repeats_; ++n) {
            const QString value = n % 2 ? QStringLiteral("10k") : QStringLiteral("4k7");
            Setup(i, [this, value] {
                Focus("Edit1");
                static_cast<QLineEdit *>(Control("Edit1"))->setText(value);
            });
            Timed(i, "typed-return-3", [this] { Press(Qt::Key_Return, QStringLiteral("\r")); });
            Setup(i, [this] { Release(Qt::Key_Return, QStringLiteral("\r")); });
        }
        // 10k leaves the multiplier at orange, with a colour on either side.
        i = Interaction("list-key-3", {"ComboBox3"});
        Setup(i, [this] { Focus("ComboBox3"); });
        for (int n = 0; n < repeats_; ++n)
            TimedKey(i, "list-key-3", n % 2 ? Qt::Key_Up : Qt::Key_Down);

        // The first five bands make what four, five and six bands add.
        i = Interaction("first-five-bands", {"RadioButton3"});
        TimedClick(i, "first-five-bands", "RadioButton3");

        // Five bands, all chosen: brown, black, black, red, brown ±1 %; the multiplier red
        // has a colour on either side.
        i = Interaction("list-key-5", {"ComboBox5", "Edit1"});
        TypeValue(i, QStringLiteral("10k ±1%"));
        Setup(i, [this] { Focus("ComboBox5"); });
        for (int n = 0; n < repeats_; ++n)
            TimedKey(i, "list-key-5", n % 2 ? Qt::Key_Up : Qt::Key_Down);

        i = Interaction("turn-round-5", {"Button4", "Edit1"});
        TypeValue(i, QStringLiteral("10k ±1%"));
        for (int n = 0; n < repeats_; ++n)
            TimedClick(i, "turn-round-5", "Button4");

        // On the drawing's third band, green here, which has colours on either side: found
        // where a screen reader finds it, since only the drawing knows its bands' places.
        i = Interaction("drawing-wheel-5", {"PaintBox1", "Edit1"});
        TypeValue(i, QStringLiteral("47.5k ±1%"));
        Setup(i, [this] { Mouse("PaintBox1", QEvent::MouseMove); });
        for (int n = 0; n < repeats_; ++n)
            Timed(i, "drawing-wheel-5", [this, n] { Wheel("PaintBox1", 2, n % 2 ? -120 : 120); });

        i = Interaction("drawing-key-5", {"PaintBox1", "Edit1"});
        TypeValue(i, QStringLiteral("47.5k ±1%"));
        Setup(i, [this] { Focus("PaintBox1"); });
        for (int n = 0; n < repeats_; ++n)
            TimedKey(i, "drawing-key-5", n % 2 ? Qt::Key_Down : Qt::Key_Up);
    }

    // Runs the next step once the window has settled after the last: no update request for
    // three ticks of the quiet timer in a row.
    void WaitQuiet()
    {
        quietTicks_ = 0;
        sawUpdate_ = false;
        quiet_.start();
    }
    void QuietTick()
    {
        quietTicks_ = sawUpdate_ ? 0 : quietTicks_ + 1;
        sawUpdate_ = false;
        if (quietTicks_ < 3)
            return;
        quiet_.stop();
        Next();
    }

    void Next()
    {
        // The drawing may be made with the first count that shows it.
        if (!drawing_)
            if ((drawing_ = Control("PaintBox1")))
                drawing_->installEventFilter(this);
        if (plan_.empty()) {
            Finish();
            return;
        }
        Step step = std::move(plan_.front());
        plan_.pop_front();
        if (!step.timed) {
            step.act();
            WaitQuiet();
            return;
        }
        timedName_ = step.timed;
        timing_ = true;
        timeout_.start();
        started_ = Microseconds();
        step.act();
    }

    // The repaint the timed input brought, after the given microseconds, or none (-1).
    void Stop(long long microseconds)
    {
        if (!timing_)
            return;
        timing_ = false;
        timeout_.stop();
        results_.emplace_back(timedName_,
                              microseconds < 0 ? "no-repaint" : std::to_string(microseconds));
        if (std::getenv("BENCH_TRACE"))
            Trace();
        // Whatever the repaint left to do in this turn of the event loop is done first.
        QTimer::singleShot(0, this, &Driver::WaitQuiet);
    }

    // What the window shows after each timed input, to see that each changed what it should:
    // the result box, the lists of the bands and the control with the focus.
    void Trace() const
    {
        QStringList lists;
        for (const char *name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5",
                                 "ComboBox6", "ComboBox7"})
            if (auto *list = window_->findChild<QComboBox *>(name); list && list->isVisible())
                lists << list->currentText();
        const QWidget *focused = window_->focusWidget();
        std::fprintf(stderr, "%s %s | %s | %s | focus %s\n", results_.back().first.c_str(),
                     results_.back().second.c_str(),
                     qUtf8Printable(static_cast<QLineEdit *>(Control("Edit1"))->text()),
                     qUtf8Printable(lists.join(QLatin1Char(' '))),
                     focused ? qUtf8Printable(focused->objectName()) : "none");
    }

    void Finish()
    {
        if (FILE *out = std::fopen(std::getenv("BENCH_OUT"), "w")) {
            for (const auto &[name, value] : results_)
                std::fprintf(out, "%s %s\n", name.c_str(), value.c_str());
            std::fclose(out);
        }
        std::_Exit(0);
    }

    QWidget *const window_;
    QWindow *const handle_;
    QWidget *drawing_ = nullptr;
    int repeats_ = 20;
    int interactions_ = 0;
    std::deque<Step> plan_;
    std::vector<std::pair<std::string, std::string>> results_;
    PaintCounter counter_;
    QTimer timeout_, quiet_;
    int quietTicks_ = 0;
    bool sawUpdate_ = false;
    bool timing_ = false;
    std::string timedName_;
    long long started_ = 0;
};

// Waits for the program's first window to be painted completely, then hands it to the
// driver, after what the program puts off past its first paint.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!armed_ && event->type() == QEvent::Paint && widget && widget->isWindow()) {
            armed_ = true;
            qApp->removeEventFilter(this);
            QTimer::singleShot(300, widget, [widget] { new Driver(widget); });
        }
        return false;
    }

private:
    bool armed_ = false;
};

void Install()
{
    if (std::getenv("BENCH_OUT"))
        QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
