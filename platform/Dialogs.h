// The message box, the error box, and the one place where handlers are connected so
// that a failure inside a handler reaches the user instead of the toolkit.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace platform {

// A modal box centred on the screen, captioned with the application title, with the
// text and one "OK" button and no icon. Returns when the user has dismissed it; the
// windows keep painting and timers keep ticking meanwhile.
void ShowMessage(const QString &text);

// The error box: as the message box, with the error icon. The text gets a full stop
// when its last character sorts after "." (any letter, digit or Chinese character).
void ShowError(const QString &text);

// Runs a handler. An exception that escapes it ends that handler only: its text goes to
// the error box and the program goes on. No exception ever reaches Qt's own frames.
void RunHandler(const std::function<void()> &handler) noexcept;

// Connects a signal to a window's handler through RunHandler.
template <class Sender, class Signal, class Receiver>
QMetaObject::Connection Connect(const Sender *sender, Signal signal, Receiver *receiver,
                                void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { RunHandler([&] { (receiver->*handler)(); }); });
}

} // namespace platform
