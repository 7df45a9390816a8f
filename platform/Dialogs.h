// SPDX-License-Identifier: MIT
// The message box and the error box.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// A modal box centred on the main window's screen, captioned with the application title,
// with the text, shown as it is (never as markup), and one "OK" button and no icon.
// Returns when the user has dismissed it; the windows keep painting and timers keep
// ticking meanwhile.
void ShowMessage(const QString &text);

// The error box: as the message box, with the error icon. The text gets a full stop
// when its last character sorts after "." in character code order: letters, digits and
// Chinese characters do, and so do "/", ":", "?" and "@"; "!", ")" and "." itself do not.
void ShowError(const QString &text);

// Has a screen reader say `text` as news of `control`, where the toolkit can (Qt 6.8 and
// later); with an older Qt nothing is said, and the control's description has to carry it.
// What is announced in one turn of the event loop is said once, at the start of the next,
// in the order given and joined by "；", as news of the first control: a screen reader
// would otherwise cut each announcement short with the next.
void Announce(QWidget *control, const QString &text);

} // namespace platform
