#include "Dialogs.h"

#include "Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <exception>

namespace platform {

namespace {

// The boxes belong to no window, so they stand in the middle of the screen rather
// than over whichever window happens to be active. Qt places a box without a parent
// by its own rules, which on X11 put it off the centre, so it is moved once shown.
class CentredBox : public QMessageBox
{
public:
    CentredBox(QMessageBox::Icon icon, const QString &text)
        : QMessageBox(icon, Application::Title(), text, QMessageBox::NoButton)
    {
        addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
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

void RunHandler(const std::function<void()> &handler) noexcept
{
    try {
        handler();
    } catch (const std::exception &error) {
        ShowError(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowError(QStringLiteral("Unknown error"));
    }
}

} // namespace platform
