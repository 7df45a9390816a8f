// The program's texts are UTF-8 in std::string; the toolkit's are QString.
#pragma once

#include <QString>

#include <string_view>

namespace platform {

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace platform
