// SPDX-License-Identifier: MIT
#include "Handlers.h"

#include "Dialogs.h"

#include <QString>

#include <exception>

namespace platform {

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
