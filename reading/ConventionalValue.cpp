// SPDX-License-Identifier: MIT
#include "ConventionalValue.h"

#include <cstdint>
#include <optional>

namespace reading {

namespace {

constexpr std::string_view NoBreakSpace = "\u00A0";
constexpr std::string_view NarrowNoBreakSpace = "\u202F";
constexpr std::string_view Ohm = "Ω";

struct Prefix
{
    int power;
    std::string_view symbol;
    std::string_view spoken;
};
// From the largest down: the first whose power the value reaches.
constexpr Prefix Prefixes[] = {{9, "G", "吉欧"}, {6, "M", "兆欧"}, {3, "k", "千欧"}, {0, "", "欧"}};

std::optional<int> DigitOf(std::string_view code)
{
    if (code.size() != 1 || code[0] < '0' || code[0] > '9')
        return std::nullopt;
    return code[0] - '0';
}

std::optional<int> PowerOf(std::string_view zeros)
{
    if (zeros.size() > 9 || zeros.find_first_not_of('0') != std::string_view::npos)
        return std::nullopt;
    return static_cast<int>(zeros.size());
}

std::string Grouped(const std::string &digits)
{
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += NarrowNoBreakSpace;
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

ConventionalValue Conventional(std::string_view Code1, std::string_view Code2,
                               std::string_view Code3)
{
    const std::optional<int> first = Code1 == " " ? 0 : DigitOf(Code1);
    const std::optional<int> second = DigitOf(Code2);
    const std::optional<int> power = PowerOf(Code3);
    if (!first || !second || !power)
        return {};
    // At most 99 followed by nine zeros, which needs more than 32 bits.
    std::uint64_t ohms = static_cast<std::uint64_t>(*first * 10 + *second);
    for (int i = 0; i < *power; ++i)
        ohms *= 10;
    const std::string digits = std::to_string(ohms);

    const Prefix *prefix = Prefixes; // the last, no prefix, takes every value left
    while (digits.size() <= static_cast<std::size_t>(prefix->power))
        ++prefix;
    const std::size_t whole = digits.size() - static_cast<std::size_t>(prefix->power);
    std::string number = digits.substr(0, whole);
    const std::string fraction = digits.substr(whole);
    const std::size_t last = fraction.find_last_not_of('0');
    if (last != std::string::npos)
        number += "." + fraction.substr(0, last + 1);

    ConventionalValue value;
    value.written = number;
    value.written.append(NoBreakSpace).append(prefix->symbol).append(Ohm);
    value.exact = Grouped(digits);
    value.exact.append(NoBreakSpace).append(Ohm);
    value.spoken = number + " ";
    value.spoken.append(prefix->spoken);
    return value;
}

} // namespace reading
