// SPDX-License-Identifier: MIT
// The colour order of the band lists and the digits it stands for, as the tests rebuild
// them: plain C++, for the reading's tests as for the windows'.
#pragma once

// The digit the list row stands for, the same in all three lists: brown (row 0) is 1, …,
// white (row 8) is 9, black (row 9) is 0. In the multiplier list it is the number of
// zeros, the power of ten.
constexpr int BandDigit(int row)
{
    return (row + 1) % 10;
}

// The list row that stands for a digit.
constexpr int BandRow(int digit)
{
    return (digit + 9) % 10;
}
