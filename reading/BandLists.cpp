// SPDX-License-Identifier: MIT
#include "BandLists.h"

#include "ColourCode.h"

#include <optional>

namespace reading {

int RowOfDigit(int digit)
{
    const std::optional<Colour> colour = ColourFor(Role::Digit, digit, FewestBands);
    return colour ? *RowOf(Role::Digit, *colour, FewestBands) : -1;
}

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
