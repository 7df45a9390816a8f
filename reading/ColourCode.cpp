// SPDX-License-Identifier: MIT
#include "ColourCode.h"

#include "Messages.h"

#include <algorithm>
#include <array>

namespace reading {

namespace {

constexpr std::optional<int> None = std::nullopt;

// clang-format off
// IEC 60062:2016, table 1. Grey's tolerance is ±0.01 % since 2016 (±0.05 % before);
// pink (×0.001) came with that edition too.
const std::array<ColourMeaning, 13> Table{{
    // colour           name    digit power tolerance coefficient
    {Colour::Black,  "黑色", 0,    0,    None,     250},
    {Colour::Brown,  "棕色", 1,    1,    100,      100},
    {Colour::Red,    "红色", 2,    2,    200,      50},
    {Colour::Orange, "橙色", 3,    3,    5,        15},
    {Colour::Yellow, "黄色", 4,    4,    2,        25},
    {Colour::Green,  "绿色", 5,    5,    50,       20},
    {Colour::Blue,   "蓝色", 6,    6,    25,       10},
    {Colour::Violet, "紫色", 7,    7,    10,       5},
    {Colour::Grey,   "灰色", 8,    8,    1,        1},
    {Colour::White,  "白色", 9,    9,    None,     None},
    {Colour::Gold,   "金色", None, -1,   500,      None},
    {Colour::Silver, "银色", None, -2,   1000,     None},
    {Colour::Pink,   "粉色", None, -3,   None,     None},
}};
// clang-format on

// The chart's order: brown to white, black last, then the three that are no digit.
constexpr std::array<Colour, 13> ListOrder{
    Colour::Brown, Colour::Red,    Colour::Orange, Colour::Yellow, Colour::Green,
    Colour::Blue,  Colour::Violet, Colour::Grey,   Colour::White,  Colour::Black,
    Colour::Gold,  Colour::Silver, Colour::Pink};

// A resistor without a tolerance band is read with the calculator's old three lists: a
// black first band allowed, and only whole multipliers, black ×1 to white ×10⁹.
bool KeepsOldLists(const std::vector<Role> &roles)
{
    return !roles.empty() && std::find(roles.begin(), roles.end(), Role::Tolerance) == roles.end();
}

} // namespace

const ColourMeaning &MeaningOf(Colour colour)
{
    return Table[static_cast<std::size_t>(colour)];
}

std::vector<Role> RolesOf(int count)
{
    switch (count) {
    case 3:
        return {Role::Digit, Role::Digit, Role::Multiplier};
    case 4:
        return {Role::Digit, Role::Digit, Role::Multiplier, Role::Tolerance};
    case 5:
        return {Role::Digit, Role::Digit, Role::Digit, Role::Multiplier, Role::Tolerance};
    case 6:
        return {Role::Digit,      Role::Digit,     Role::Digit,
                Role::Multiplier, Role::Tolerance, Role::Coefficient};
    default:
        return {};
    }
}

std::optional<int> MeaningIn(Role role, Colour colour)
{
    const ColourMeaning &meaning = MeaningOf(colour);
    switch (role) {
    case Role::Digit:
        return meaning.digit;
    case Role::Multiplier:
        return meaning.power;
    case Role::Tolerance:
        return meaning.tolerance;
    case Role::Coefficient:
        return meaning.coefficient;
    }
    return std::nullopt;
}

bool BlackFirstAllowed(int count)
{
    return KeepsOldLists(RolesOf(count));
}

std::vector<Colour> ColoursOf(Role role, int count)
{
    const std::vector<Role> roles = RolesOf(count);
    if (std::find(roles.begin(), roles.end(), role) == roles.end())
        return {};
    const bool wholeOnly = role == Role::Multiplier && KeepsOldLists(roles);
    std::vector<Colour> colours;
    for (const Colour colour : ListOrder)
        if (const std::optional<int> meaning = MeaningIn(role, colour))
            if (!wholeOnly || *meaning >= 0)
                colours.push_back(colour);
    return colours;
}

std::optional<int> RowOf(Role role, Colour colour, int count)
{
    const std::vector<Colour> colours = ColoursOf(role, count);
    const auto at = std::find(colours.begin(), colours.end(), colour);
    if (at == colours.end())
        return std::nullopt;
    return static_cast<int>(at - colours.begin());
}

std::optional<Colour> ColourFor(Role role, int number, int count)
{
    for (const Colour colour : ColoursOf(role, count))
        if (MeaningIn(role, colour) == number)
            return colour;
    return std::nullopt;
}

std::string CountName(int count)
{
    static constexpr std::string_view Names[] = {"三色环", "四色环", "五色环", "六色环"};
    if (count < FewestBands || count > MostBands)
        return {};
    return std::string(Names[count - FewestBands]);
}

std::string WrittenTolerance(int hundredths)
{
    std::string number = std::to_string(hundredths / 100);
    if (const int fraction = hundredths % 100; fraction != 0) {
        number += fraction < 10 ? ".0" : ".";
        number += std::to_string(fraction % 10 == 0 ? fraction / 10 : fraction);
    }
    return "±" + number + std::string(NoBreakSpace) + "%";
}

std::string WrittenCoefficient(int ppm)
{
    return std::to_string(ppm) + std::string(NoBreakSpace) + "ppm/K";
}

std::string WrittenMeaning(Role role, Colour colour)
{
    const std::optional<int> meaning = MeaningIn(role, colour);
    if (!meaning)
        return {};
    switch (role) {
    case Role::Digit:
        return std::to_string(*meaning);
    case Role::Multiplier: {
        if (*meaning < 0)
            return "×0." + std::string(static_cast<std::size_t>(-*meaning - 1), '0') + "1";
        static constexpr std::string_view Prefixes[] = {"", "k", "M", "G"};
        std::string text = "×1" + std::string(static_cast<std::size_t>(*meaning % 3), '0');
        if (*meaning >= 3)
            text += std::string(NoBreakSpace) + std::string(Prefixes[*meaning / 3]);
        return text;
    }
    case Role::Tolerance:
        return WrittenTolerance(*meaning);
    case Role::Coefficient:
        return WrittenCoefficient(*meaning);
    }
    return {};
}

std::string ItemText(Role role, Colour colour)
{
    std::string text(MeaningOf(colour).name);
    const std::optional<int> meaning = MeaningIn(role, colour);
    // A digit list's names say their digits, and the whole multipliers are the digits'
    // colours in the same order; what a name does not say follows it.
    if (!meaning || role == Role::Digit || (role == Role::Multiplier && *meaning >= 0))
        return text;
    return text + " " + WrittenMeaning(role, colour);
}

} // namespace reading
