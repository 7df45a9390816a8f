// SPDX-License-Identifier: MIT
#include "BandLists.h"

namespace reading {

std::string BandName(std::string_view item)
{
    return std::string(item.substr(0, item.find_first_of(" \\")));
}

std::string BandCode(std::string_view item)
{
    const auto separator = item.find_last_of("\\:");
    if (separator == std::string_view::npos)
        return std::string(item);
    return std::string(item.substr(separator + 1));
}

} // namespace reading
