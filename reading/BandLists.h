// SPDX-License-Identifier: MIT
// The three band lists of the calculator and the rule that takes a band's code
// out of an item.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace reading {

// Ten item texts, index 0 (brown) to 9 (black), in the order the lists show them.
using BandItems = std::array<std::string_view, 10>;

// An item is the colour's name, a run of spaces wide enough to push the rest out of
// sight in a 73-pixel list, a backslash and the band's code. Only the name shows.

// clang-format off

// First significant digit. Black's code is a single space, so a reading that starts
// with black keeps a space in front. Index 5 is written "篮色" in this list only.
inline constexpr BandItems FirstBandItems{
    R"(棕色                  \1)",
    R"(红色                  \2)",
    R"(橙色                  \3)",
    R"(黄色                  \4)",
    R"(绿色                  \5)",
    R"(篮色                  \6)",
    R"(紫色                  \7)",
    R"(灰色                  \8)",
    R"(白色                  \9)",
    R"(黑色                  \ )",
};

// Second significant digit; black is "0".
inline constexpr BandItems SecondBandItems{
    R"(棕色                  \1)",
    R"(红色                  \2)",
    R"(橙色                  \3)",
    R"(黄色                  \4)",
    R"(绿色                  \5)",
    R"(蓝色                  \6)",
    R"(紫色                  \7)",
    R"(灰色                  \8)",
    R"(白色                  \9)",
    R"(黑色                  \0)",
};

// Multiplier: the code is as many zeros as the power of ten, brown 10^1 to white
// 10^9; black (10^0) has no zeros, so its item ends with the backslash.
inline constexpr BandItems MultiplierItems{
    R"(棕色                      \0)",
    R"(红色                      \00)",
    R"(橙色                      \000)",
    R"(黄色                      \0000)",
    R"(绿色                      \00000)",
    R"(蓝色                      \000000)",
    R"(紫色                      \0000000)",
    R"(灰色                      \00000000)",
    R"(白色                      \000000000)",
    R"(黑色                      \)",
};

// clang-format on

// The row of each list that stands for a digit from 0 to 9, the same in all three: the
// digit is the band's value, the multiplier's power of ten. The lists offer the colours in
// the colour code's order (ColoursOf, three bands), brown first and black last, so black (0) is row
// 9, brown (1) row 0 and white (9) row 8. -1 for any other number.
int RowOfDigit(int digit);

// The colour's name: the start of an item, up to the first space or backslash, which is
// what the 73-pixel list shows of it. The whole text when it holds neither.
std::string BandName(std::string_view item);

// The part of an item after its last backslash or colon (the same rule as taking a
// file name out of a path): the whole text when it holds neither, the empty text when
// it ends with one. The scan is bytewise from the end, which is sound for UTF-8: no
// byte of a multi-byte character equals a backslash or a colon.
std::string BandCode(std::string_view item);

} // namespace reading
