// SPDX-License-Identifier: MIT
// The resistor the calculator holds while the count of bands changes: one value, with its
// tolerance and temperature coefficient where it has them, and the bands that show it in
// any count.
#pragma once

#include "ColourCode.h"

#include <optional>
#include <string>
#include <vector>

namespace reading {

struct Resistor
{
    // The value exactly: `digits` times ten to the `power`, leading zeros allowed.
    std::string digits;
    long long power = 0;
    // In hundredths of a percent and in ppm/K, as ColourMeaning has them; nothing where the
    // resistor was given none.
    std::optional<int> tolerance;
    std::optional<int> coefficient;
};

// The resistor that `bands` are, in reading order, one for each band of a count, each a
// colour its place offers: with three bands no tolerance. Nothing where a band has no
// colour, and where the bands are no resistor (a black first band, two black of three).
std::optional<Resistor> ResistorOf(const std::vector<std::optional<Colour>> &bands);

struct CountBands
{
    // One for each band of the count, in reading order: the value bands, then the
    // tolerance and the coefficient where the resistor has one the count has a colour for.
    // Nothing in the others, and in every band where `note` says why.
    std::vector<std::optional<Colour>> bands;
    // Where the count cannot carry the value, for a line beside the bands: the fewest count
    // that does, "4.75 kΩ 需要五色环或更多", or that none does. Empty otherwise.
    std::string note;
};

// The bands of a resistor of `count` bands, three to six, that show `resistor`.
CountBands BandsOf(const Resistor &resistor, int count);

} // namespace reading
