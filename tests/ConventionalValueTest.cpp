// SPDX-License-Identifier: MIT
#include "ConventionalValue.h"
#include "BandLists.h"
#include "BandOrder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using reading::Conventional;

namespace {

const std::string NoBreak = "\u00A0";
const std::string Narrow = "\u202F";

// `text` without `end` at its end; false when it does not end so.
bool StripEnd(std::string &text, const std::string &end)
{
    if (text.size() < end.size() || text.compare(text.size() - end.size(), end.size(), end) != 0)
        return false;
    text.resize(text.size() - end.size());
    return true;
}

// The ohms that "4 700 000 Ω" states, groups of three checked on the way; -1 if it is not
// of that form.
std::int64_t ExactOhms(std::string text)
{
    if (!StripEnd(text, NoBreak + "Ω"))
        return -1;
    std::string digits;
    std::size_t group = 0, start = 0;
    for (std::size_t at; (at = text.find(Narrow, start)) != std::string::npos;
         start = at + Narrow.size()) {
        group = at - start;
        if (start > 0 && group != 3)
            return -1;
        digits += text.substr(start, group);
    }
    const std::string last = text.substr(start);
    if (start > 0 && last.size() != 3)
        return -1;
    digits += last;
    if (digits.empty() || digits.size() > 12 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoll(digits);
}

// A written number ("4.7") times ten to the `power`, in whole ohms; -1 if it is not a
// plain decimal number with no trailing zero after its point.
std::int64_t Scaled(const std::string &number, int power)
{
    const std::size_t point = number.find('.');
    std::string digits = number;
    if (point != std::string::npos) {
        const std::string fraction = number.substr(point + 1);
        if (fraction.empty() || fraction.back() == '0' || static_cast<int>(fraction.size()) > power)
            return -1;
        digits = number.substr(0, point) + fraction;
        power -= static_cast<int>(fraction.size());
    }
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    std::int64_t value = std::stoll(digits);
    for (int i = 0; i < power; ++i)
        value *= 10;
    return value;
}

struct Unit
{
    const char *written; // after the no-break space
    const char *spoken;  // after the space
    int power;
};
const Unit Units[] = {{"Ω", "欧", 0}, {"kΩ", "千欧", 3}, {"MΩ", "兆欧", 6}, {"GΩ", "吉欧", 9}};

// Every choice the three lists offer, against plain 64-bit arithmetic: the exact text
// states the ohms; the written text states them with the prefix that keeps the number
// between 1 and 999; the spoken text is the written number with the unit said in Chinese.
TEST(ConventionalValue, EveryCombinationOfTheLists)
{
    for (int first = 0; first < 10; ++first)
        for (int second = 0; second < 10; ++second)
            for (int multiplier = 0; multiplier < 10; ++multiplier) {
                SCOPED_TRACE(testing::Message() << first << ", " << second << ", " << multiplier);
                std::int64_t ohms = 10 * BandDigit(first) + BandDigit(second);
                for (int i = 0; i < BandDigit(multiplier); ++i)
                    ohms *= 10;
                const reading::ConventionalValue value =
                    Conventional(reading::BandCode(reading::FirstBandItems[first]),
                                 reading::BandCode(reading::SecondBandItems[second]),
                                 reading::BandCode(reading::MultiplierItems[multiplier]));
                EXPECT_EQ(ExactOhms(value.exact), ohms) << value.exact;

                const std::size_t space = value.written.find(NoBreak);
                ASSERT_NE(space, std::string::npos) << value.written;
                const std::string number = value.written.substr(0, space);
                const std::string unit = value.written.substr(space + NoBreak.size());
                const Unit *found = nullptr;
                for (const Unit &u : Units)
                    if (unit == u.written)
                        found = &u;
                ASSERT_TRUE(found) << value.written;
                EXPECT_EQ(Scaled(number, found->power), ohms) << value.written;
                const double shown = std::stod(number);
                EXPECT_TRUE(ohms == 0 ? number == "0" : shown >= 1 && shown < 1000)
                    << value.written;
                EXPECT_EQ(value.spoken, number + " " + found->spoken);
            }
}

struct Written
{
    const char *name;
    const char *code1, *code2, *code3;
    std::string written, exact, spoken;
};

void PrintTo(const Written &row, std::ostream *os)
{
    *os << row.name;
}

class WrittenTest : public testing::TestWithParam<Written>
{
};

TEST_P(WrittenTest, AsPeopleWriteAndSayIt)
{
    const Written &row = GetParam();
    const reading::ConventionalValue value = Conventional(row.code1, row.code2, row.code3);
    EXPECT_EQ(value.written, row.written);
    EXPECT_EQ(value.exact, row.exact);
    EXPECT_EQ(value.spoken, row.spoken);
}

// The cases people get wrong, written out; and codes no list holds, which give nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrittenTest,
    testing::Values(
        Written{"YellowVioletGreen", "4", "7", "00000", "4.7" + NoBreak + "MΩ",
                "4" + Narrow + "700" + Narrow + "000" + NoBreak + "Ω", "4.7 兆欧"},
        Written{"BrownBlackRedIsOneKilo", "1", "0", "00", "1" + NoBreak + "kΩ",
                "1" + Narrow + "000" + NoBreak + "Ω", "1 千欧"},
        Written{"YellowVioletBrown", "4", "7", "0", "470" + NoBreak + "Ω", "470" + NoBreak + "Ω",
                "470 欧"},
        Written{"BlackMultiplier", "1", "0", "", "10" + NoBreak + "Ω", "10" + NoBreak + "Ω",
                "10 欧"},
        Written{"FirstBandBlack", " ", "5", "", "5" + NoBreak + "Ω", "5" + NoBreak + "Ω", "5 欧"},
        Written{"FirstBandBlackThenKilo", " ", "2", "0000", "20" + NoBreak + "kΩ",
                "20" + Narrow + "000" + NoBreak + "Ω", "20 千欧"},
        Written{"BothBlack", " ", "0", "000", "0" + NoBreak + "Ω", "0" + NoBreak + "Ω", "0 欧"},
        Written{"TheLargest", "9", "9", "000000000", "99" + NoBreak + "GΩ",
                "99" + Narrow + "000" + Narrow + "000" + Narrow + "000" + NoBreak + "Ω", "99 吉欧"},
        Written{"NothingChosen", "", "", "", "", "", ""},
        Written{"SecondBandASpace", "1", " ", "0", "", "", ""},
        Written{"TwoCharacterDigit", "12", "0", "0", "", "", ""},
        Written{"TenZeros", "1", "0", "0000000000", "", "", ""},
        Written{"NotZeros", "1", "0", "00a", "", "", ""}),
    [](const testing::TestParamInfo<Written> &info) { return std::string(info.param.name); });

} // namespace
