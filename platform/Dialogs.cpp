// SPDX-License-Identifier: MIT
#include "Dialogs.h"

#include "Application.h"
#include "Form.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace platform {

namespace {

// The boxes belong to no window, so they stand in the middle of the screen that holds the
// main window rather than over whichever window happens to be active, frame and all. Qt
// would place a box without a parent by rules of its own, and a window manager adds the
// frame only once the box is mapped; so the box goes where its frame will be centred,
// taking the frame to be like the program's other windows', and moves once more only if
// the real one turns out otherwise.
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
        framed_ = false;
        Centre(LikelyFrame());
    }

    void moveEvent(QMoveEvent *event) override
    {
        QMessageBox::moveEvent(event);
        // The window manager has framed the box: now its frame is known.
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        if (!framed_ && !frame.isNull()) {
            framed_ = true;
            Centre(frame);
        }
    }

private:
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
        if (windowHandle()->position() != inner)
            windowHandle()->setPosition(inner);
    }

    bool framed_ = false;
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

} // namespace platform
