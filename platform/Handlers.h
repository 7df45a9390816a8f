// SPDX-License-Identifier: MIT
// How the windows' handlers run: the one place where a failure inside a handler becomes
// the error box instead of reaching the toolkit.
#pragma once

#include <QObject>

#include <functional>

namespace platform {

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
