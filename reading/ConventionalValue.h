// SPDX-License-Identifier: MIT
// The value three bands stand for, written and said as people usually do, beside the
// reading's own notation ("4700(K)" is 4.7 MΩ).
#pragma once

#include <string>
#include <string_view>

namespace reading {

struct ConventionalValue
{
    // The two significant digits, no trailing zeros after the point, and the SI prefix
    // that puts the number between 1 and 999, a no-break space before the unit: "10 Ω",
    // "1 kΩ", "4.7 MΩ", "99 GΩ". Zero ohms is "0 Ω".
    std::string written;
    // Every digit of the ohms, grouped by threes with narrow no-break spaces:
    // "4 700 000 Ω".
    std::string exact;
    // The written number with the unit in Chinese, as a screen reader should say it:
    // "4.7 兆欧", "470 欧".
    std::string spoken;
};

// The value of the codes the three band lists hold: the first a digit or a space (black,
// the digit 0), the second a digit, the third zero to nine "0"s, the power of ten. Any
// other codes give empty texts; nothing throws.
ConventionalValue Conventional(std::string_view Code1, std::string_view Code2,
                               std::string_view Code3);

} // namespace reading
