// SPDX-License-Identifier: MIT
#include "Dialogs.h"

#include "Application.h"
#include "Form.h"

#include <QAccessible>
#include <QApplication>
#include <QBasicTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWindow>

namespace platform {

namespace {

// The boxes belong to no window, so they stand in the middle of the screen that holds the
// main window rather than over whichever window happens to be active, frame and all. Qt
// would place a box without a parent by rules of its own, and a window manager adds the
// frame only once the box is mapped; so the box goes where its frame will be centred,
// taking the frame to be like the program's other windows', and moves again once the real
// frame is known. A window manager may also place the box by rules of its own while it
// maps it, after the box asked to stand elsewhere, and let that request go; and Qt may
// take the box to stand where it asked before the window manager has answered. So for
// its first second on the screen the box looks again at each move and resize and every
// few milliseconds; after that it stays wherever the user moves it.
class CentredBox : public QMessageBox
{
public:
    CentredBox(QMessageBox::Icon icon, const QString &text)
        : QMessageBox(icon, Application::Title(), text, QMessageBox::NoButton)
    {
        addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        // A text may quote what the user typed, which is never markup.
        setTextFormat(Qt::PlainText);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        looks_ = 0;
        settle_.start(SettleInterval, this);
        Place();
    }

    void moveEvent(QMoveEvent *event) override
    {
        QMessageBox::moveEvent(event);
        Place();
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QMessageBox::resizeEvent(event);
        Place();
    }

    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != settle_.timerId()) {
            QMessageBox::timerEvent(event);
            return;
        }
        if (++looks_ > SettleLooks)
            settle_.stop();
        else
            Place();
    }

private:
    static constexpr int SettleInterval = 25; // milliseconds
    static constexpr int SettleLooks = 40;

    // While the box settles: centres it with its frame once the window manager has framed
    // it, and with the likely frame until then.
    void Place()
    {
        if (!settle_.isActive() || !isVisible() || !windowHandle())
            return;
        const QMargins frame = windowHandle()->frameMargins();
        Centre(frame.isNull() ? LikelyFrame() : frame);
    }

    // The frame of another of the program's windows on the screen, if any has one.
    static QMargins LikelyFrame()
    {
        for (const QWindow *window : QGuiApplication::topLevelWindows())
            if (window->isVisible() && !window->frameMargins().isNull())
                return window->frameMargins();
        return {};
    }

    // The screen that holds the main window, where the user is looking; the primary
    // screen while no window is shown.
    static const QScreen *MainScreen()
    {
        const Form *main = Application::MainForm();
        if (!main || !main->isVisible())
            return QGuiApplication::primaryScreen();
        if (const QScreen *screen = QGuiApplication::screenAt(main->frameGeometry().center()))
            return screen;
        return main->screen();
    }

    // Puts the box where its frame, of the given margins, is centred on the main window's
    // screen.
    void Centre(const QMargins &frame)
    {
        const QScreen *screen = MainScreen();
        if (!screen || !windowHandle())
            return;
        QRect outer(QPoint(), size().grownBy(frame));
        outer.moveCenter(screen->availableGeometry().center());
        const QPoint inner = outer.topLeft() + QPoint(frame.left(), frame.top());
        // Compared with where the box really is, which the window manager may have changed.
        if (geometry().topLeft() != inner)
            windowHandle()->setPosition(inner);
    }

    int looks_ = 0;
    QBasicTimer settle_;
};

void ShowBox(QMessageBox::Icon icon, const QString &text)
{
    CentredBox box(icon, text);
    box.exec();
}

QString ErrorText(const QString &text)
{
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}

} // namespace

void ShowMessage(const QString &text)
{
    ShowBox(QMessageBox::NoIcon, text);
}

void ShowError(const QString &text)
{
    ShowBox(QMessageBox::Critical, ErrorText(text));
}

void Announce(QWidget *control, const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    static QPointer<QWidget> of;
    static QStringList pending;
    if (text.isEmpty() || !control)
        return;
    if (pending.isEmpty()) {
        of = control;
        QTimer::singleShot(0, qApp, [] {
            const QString said = pending.join(QStringLiteral("；"));
            pending.clear();
            if (!of)
                return;
            QAccessibleAnnouncementEvent announcement(of, said);
            QAccessible::updateAccessibility(&announcement);
        });
    }
    pending << text;
#else
    Q_UNUSED(control);
    Q_UNUSED(text);
#endif
}

} // namespace platform
