// SPDX-License-Identifier: MIT
// The resistor colour code of IEC 60062:2016: what each colour means as a digit, a
// multiplier, a tolerance and a temperature coefficient, and which band means what on a
// resistor of three to six bands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reading {

enum class Colour {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Grey,
    White,
    Gold,
    Silver,
    Pink
};

// One row of the standard's table. A colour that has no meaning in a role has nothing
// there: gold is no digit, white no tolerance.
struct ColourMeaning
{
    Colour colour;
    // The colour's name as the colour code writes it: "棕色". The lists that only four to
    // six bands use show it; the first two lists and the multiplier list of three bands show
    // their own items' names (BandItems), where the first list writes blue "篮色".
    std::string_view name;
    std::optional<int> digit;       // 0 to 9
    std::optional<int> power;       // the multiplier, ten to the -3 (pink) to 9 (white)
    std::optional<int> tolerance;   // ± in hundredths of a percent: brown 100 is ±1 %
    std::optional<int> coefficient; // the temperature coefficient in ppm/K
};

// The row of `colour`.
const ColourMeaning &MeaningOf(Colour colour);

// What a band means in its place.
enum class Role { Digit, Multiplier, Tolerance, Coefficient };

// The smallest and largest count of bands a resistor has.
constexpr int FewestBands = 3, MostBands = 6;

// The roles of the bands of a resistor of `count` bands, in reading order: three are
// digit, digit, multiplier (±20 %, no tolerance band); four add a tolerance; five have a
// third digit before the multiplier; six add a temperature coefficient to five. Empty for
// any other count.
std::vector<Role> RolesOf(int count);

// The tolerance of a resistor without a tolerance band, ±20 %, in hundredths of a percent
// as in ColourMeaning.
constexpr int ToleranceWithoutBand = 2000;

// A colour's meaning in `role`: the digit, the power of ten of the multiplier, the
// tolerance in hundredths of a percent, the temperature coefficient in ppm/K. Nothing where
// the colour means nothing there (gold is no digit, white no tolerance).
std::optional<int> MeaningIn(Role role, Colour colour);

// Whether the first band of a resistor of `count` bands may be black. Three bands keep the
// calculator's old lists, which read 1 to 9 Ω as black, digit, black; a resistor with a
// tolerance band starts with its first significant digit. False for any other count.
bool BlackFirstAllowed(int count);

// The colours a list of `role` offers on a resistor of `count` bands, in the chart's order
// (brown, red … white), black last, then gold, silver and pink where they mean something in
// that role. Three bands have the ten colours in each of their three lists: no multiplier
// below ×1, since a fraction of an ohm is no value the old lists show, and no tolerance or
// temperature coefficient band. Empty for a role the count has no band for, and for a
// count outside three to six.
std::vector<Colour> ColoursOf(Role role, int count);

// Where `colour` stands among ColoursOf(role, count); nothing where that list has no such
// colour.
std::optional<int> RowOf(Role role, Colour colour, int count);

// The first colour of ColoursOf(role, count) that means `number` in `role` (MeaningIn);
// nothing where none does: ColourFor(Role::Multiplier, -1, 3) is nothing, since three bands
// have no gold.
std::optional<Colour> ColourFor(Role role, int number, int count);

// A count by its name, "三色环" to "六色环"; the empty text for any other count.
std::string CountName(int count);

// A tolerance written as people write it, a no-break space before the percent sign:
// "±1 %", "±0.05 %", "±20 %". `hundredths` as in ColourMeaning.
std::string WrittenTolerance(int hundredths);

// A temperature coefficient written as people write it, a no-break space before the unit:
// "50 ppm/K".
std::string WrittenCoefficient(int ppm);

// What a colour means in a role, written as people write it: "6" for a digit; "×100",
// "×1 k", "×10 M", "×0.1" for a multiplier (a no-break space before the prefix); "±1 %" for
// a tolerance and "50 ppm/K" for a temperature coefficient, as WrittenTolerance and
// WrittenCoefficient write them. The empty text where the colour means nothing there.
std::string WrittenMeaning(Role role, Colour colour);

// A list item's text for a colour in a role: the name for a digit, "金色 ×0.1" for a
// fractional multiplier, "棕色 ±1 %" for a tolerance, "黑色 250 ppm/K" for a temperature
// coefficient (no-break spaces before "%" and "ppm/K", as WrittenTolerance and
// WrittenCoefficient write them).
std::string ItemText(Role role, Colour colour);

} // namespace reading
