// SPDX-License-Identifier: MIT
#include "ResistanceReading.h"

#include "Messages.h"

#include <algorithm>
#include <string>
#include <utility>

namespace reading {

namespace {

constexpr std::string_view AskForColours = "请输入色环电阻对应的颜色值";

// Takes `count` zeros of the multiplier out of the reading and marks the unit. The
// digits are the first two characters, so removal starts right after them;
// std::string::erase stops at the end of the text.
std::string Shorten(std::string reading, std::size_t count, std::string_view mark)
{
    reading.erase(std::min<std::size_t>(2, reading.size()), count);
    reading += mark;
    return reading;
}

} // namespace

void ReadResistance(std::string_view Code1, std::string_view Code2, std::string_view Code3,
                    ResultBox &result, MessageBox &messages)
{
    std::string Reading;
    Reading.reserve(Code1.size() + Code2.size() + Code3.size());
    Reading.append(Code1).append(Code2).append(Code3);
    result.Set(Reading);

    if (Reading.empty())
        messages.Show(AskForColours);

    const std::size_t Z = Code3.size();
    if (Z >= 6) {
        Reading = Shorten(std::move(Reading), 6, "(M)");
        result.Set(Reading);
    }
    if (Z > 3 && Z < 6) {
        Reading = Shorten(std::move(Reading), 3, "(K)");
        result.Set(Reading);
    }

    if (Code1 == " " && Code2 == "0") {
        messages.Show(LeadingBandsBlack);
        result.Clear();
    }
}

} // namespace reading
