// SPDX-License-Identifier: MIT
// The message box and the error box.
#pragma once

#include <QString>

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

} // namespace platform
