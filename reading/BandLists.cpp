#include "BandLists.h"

namespace reading {

std::string BandCode(std::string_view item)
{
    const auto separator = item.find_last_of("\\:");
    if (separator == std::string_view::npos)
        return std::string(item);
    return std::string(item.substr(separator + 1));
}

} // namespace reading
