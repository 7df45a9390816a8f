// SPDX-License-Identifier: MIT
#include "Resistor.h"

#include "BandReading.h"
#include "ConventionalValue.h"
#include "TypedValue.h"

#include <algorithm>

namespace reading {

std::optional<Resistor> ResistorOf(const std::vector<std::optional<Colour>> &bands)
{
    if (std::any_of(bands.begin(), bands.end(), [](std::optional<Colour> band) { return !band; }))
        return std::nullopt;
    std::vector<Colour> colours;
    for (const std::optional<Colour> band : bands)
        colours.push_back(*band);
    const std::optional<BandReading> read = ReadBands(colours);
    if (!read || !read->message.empty())
        return std::nullopt;
    return Resistor{read->digits, read->power, read->tolerance, read->coefficient};
}

CountBands BandsOf(const Resistor &resistor, int count)
{
    const std::vector<Role> roles = RolesOf(count);
    CountBands shown{std::vector<std::optional<Colour>>(roles.size()), {}};
    const std::optional<std::vector<Colour>> value =
        ValueBandsOf(resistor.digits, resistor.power, count);
    if (!value) {
        shown.note = NeedsOtherBands(resistor.digits, resistor.power, count);
        if (shown.note.empty() && !roles.empty())
            shown.note = WrittenOhms(resistor.digits, resistor.power) + " 没有色环电阻能表示";
        return shown;
    }
    for (std::size_t i = 0; i < roles.size(); ++i) {
        if (i < value->size())
            shown.bands[i] = (*value)[i];
        else if (roles[i] == Role::Tolerance && resistor.tolerance)
            shown.bands[i] = ColourFor(Role::Tolerance, *resistor.tolerance, count);
        else if (roles[i] == Role::Coefficient && resistor.coefficient)
            shown.bands[i] = ColourFor(Role::Coefficient, *resistor.coefficient, count);
    }
    return shown;
}

} // namespace reading
