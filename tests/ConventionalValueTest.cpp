// SPDX-License-Identifier: MIT
#include "ConventionalValue.h"
#include "BandLists.h"
#include "BandOrder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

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

// The ohms that "4 700 000 Ω" states, its grouping checked on the way: a first group of
// one to three digits and a narrow space before every further group of three, so that
// every value of four digits or more is grouped. -1 if it is not of that form.
std::int64_t ExactOhms(std::string text)
{
    if (!StripEnd(text, NoBreak + "Ω"))
        return -1;
    std::vector<std::string> groups;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(Narrow, start)) != std::string::npos;
         start = at + Narrow.size())
        groups.push_back(text.substr(start, at - start));
    groups.push_back(text.substr(start));
    if (groups.front().empty() || groups.front().size() > 3)
        return -1;
    std::string digits;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i > 0 && groups[i].size() != 3)
            return -1;
        digits += groups[i];
    }
    if (digits.size() > 12 || digits.find_first_not_of("0123456789") != std::string::npos)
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

// The two-digit mantissas of the E24 series as IEC 60063's table has them.
bool InE24(std::int64_t ohms)
{
    while (ohms >= 100)
        ohms /= 10;
    if (ohms < 10)
        ohms *= 10;
    for (const int mantissa : {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                               33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91})
        if (ohms == mantissa)
            return true;
    return false;
}

// Every choice the three lists offer, against plain 64-bit arithmetic: the exact text
// states the ohms; the written text states them with the prefix that keeps the number
// between 1 and 999; the spoken text is the written number with the unit said in Chinese,
// and says so when the value is not a standard one.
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
                const bool standard = ohms == 0 || InE24(ohms);
                EXPECT_EQ(value.spoken,
                          number + " " + found->spoken + (standard ? "" : "，不是标准值"));
                EXPECT_EQ(value.standard.find("请核对色环") == std::string::npos, standard)
                    << value.standard;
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
    testing::Values(Written{"YellowVioletGreen", "4", "7", "00000", "4.7" + NoBreak + "MΩ",
                            "4" + Narrow + "700" + Narrow + "000" + NoBreak + "Ω", "4.7 兆欧"},
                    Written{"BrownBlackRedIsOneKilo", "1", "0", "00", "1" + NoBreak + "kΩ",
                            "1" + Narrow + "000" + NoBreak + "Ω", "1 千欧"},
                    Written{"YellowVioletBrown", "4", "7", "0", "470" + NoBreak + "Ω",
                            "470" + NoBreak + "Ω", "470 欧"},
                    Written{"BlackMultiplier", "1", "0", "", "10" + NoBreak + "Ω",
                            "10" + NoBreak + "Ω", "10 欧"},
                    Written{"FirstBandBlack", " ", "5", "", "5" + NoBreak + "Ω",
                            "5" + NoBreak + "Ω", "5 欧，不是标准值"},
                    Written{"FirstBandBlackThenKilo", " ", "2", "0000", "20" + NoBreak + "kΩ",
                            "20" + Narrow + "000" + NoBreak + "Ω", "20 千欧"},
                    Written{"BothBlack", " ", "0", "000", "0" + NoBreak + "Ω", "0" + NoBreak + "Ω",
                            "0 欧"},
                    Written{"TheLargest", "9", "9", "000000000", "99" + NoBreak + "GΩ",
                            "99" + Narrow + "000" + Narrow + "000" + Narrow + "000" + NoBreak + "Ω",
                            "99 吉欧，不是标准值"},
                    Written{"NothingChosen", "", "", "", "", "", ""},
                    Written{"SecondBandASpace", "1", " ", "0", "", "", ""},
                    Written{"TwoCharacterDigit", "12", "0", "0", "", "", ""},
                    Written{"TenZeros", "1", "0", "0000000000", "", "", ""},
                    Written{"NotZeros", "1", "0", "00a", "", "", ""}),
    [](const testing::TestParamInfo<Written> &info) { return std::string(info.param.name); });

struct Standard
{
    const char *name;
    const char *code1, *code2, *code3;
    std::string line;
};

void PrintTo(const Standard &row, std::ostream *os)
{
    *os << row.name;
}

class StandardTest : public testing::TestWithParam<Standard>
{
};

TEST_P(StandardTest, NamesTheCoarsestSeriesOrTheNeighbours)
{
    const Standard &row = GetParam();
    EXPECT_EQ(Conventional(row.code1, row.code2, row.code3).standard, row.line);
}

// The series' tables, not the formula: 2.7, 3.3, 3.9, 4.3, 4.7 and 8.2 are what the
// formula gets wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandardTest,
    testing::Values(Standard{"FourSevenIsE6", "4", "7", "00", "E6 标准值"},
                    Standard{"ThreeThreeIsE6", "3", "3", "0", "E6 标准值"},
                    Standard{"TwoSevenIsE12", "2", "7", "000", "E12 标准值"},
                    Standard{"ThreeNineIsE12", "3", "9", "", "E12 标准值"},
                    Standard{"EightTwoIsE12", "8", "2", "000000", "E12 标准值"},
                    Standard{"FourThreeIsE24", "4", "3", "00", "E24 标准值"},
                    Standard{"OneOneIsE24", "1", "1", "0", "E24 标准值"},
                    Standard{"FourEight", "4", "8", "00",
                             "不是 E24 标准值：相邻的 E24 值为 4.7" + NoBreak + "kΩ 和 5.1" +
                                 NoBreak + "kΩ，请核对色环"},
                    Standard{"NinetyFive", "9", "5", "",
                             "不是 E24 标准值：相邻的 E24 值为 91" + NoBreak + "Ω 和 100" +
                                 NoBreak + "Ω，请核对色环"},
                    Standard{"FiveOhmsBlackFirst", " ", "5", "",
                             "不是 E24 标准值：相邻的 E24 值为 4.7" + NoBreak + "Ω 和 5.1" +
                                 NoBreak + "Ω，请核对色环"},
                    Standard{"OneOhmBlackFirst", " ", "1", "", "E6 标准值"},
                    Standard{"TheLargest", "9", "9", "000000000",
                             "不是 E24 标准值：相邻的 E24 值为 91" + NoBreak + "GΩ 和 100" +
                                 NoBreak + "GΩ，请核对色环"},
                    Standard{"BothBlack", " ", "0", "00", ""}),
    [](const testing::TestParamInfo<Standard> &info) { return std::string(info.param.name); });

struct Ohms
{
    const char *name;
    const char *digits;
    long long power;
    std::string written;
};

void PrintTo(const Ohms &row, std::ostream *os)
{
    *os << row.name;
}

class WrittenOhmsTest : public testing::TestWithParam<Ohms>
{
};

TEST_P(WrittenOhmsTest, WritesAnyValueWithoutRounding)
{
    const Ohms &row = GetParam();
    EXPECT_EQ(reading::WrittenOhms(row.digits, row.power), row.written);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrittenOhmsTest,
                         testing::Values(Ohms{"Fraction", "47", -2, "0.47" + NoBreak + "Ω"},
                                         Ohms{"ThreeDigitsKilo", "475", 1, "4.75" + NoBreak + "kΩ"},
                                         Ohms{"ZerosAround", "004700", 0, "4.7" + NoBreak + "kΩ"},
                                         Ohms{"Zero", "000", 5, "0" + NoBreak + "Ω"},
                                         Ohms{"AboveGiga", "15", 10, "150" + NoBreak + "GΩ"},
                                         Ohms{"FarAbove", "15", 29, "1.5×10³⁰" + NoBreak + "Ω"},
                                         Ohms{"FarBelow", "1", -9, "1×10⁻⁹" + NoBreak + "Ω"},
                                         Ohms{"SmallButPlain", "1", -5, "0.00001" + NoBreak + "Ω"},
                                         Ohms{"ManyDigits", "12345678901234567", -10,
                                              "1.23456789012345…" + NoBreak + "MΩ"}),
                         [](const testing::TestParamInfo<Ohms> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
