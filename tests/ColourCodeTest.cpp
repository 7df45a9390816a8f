// SPDX-License-Identifier: MIT
#include "ColourCode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using reading::Colour;
using reading::Role;

namespace reading {
// A colour in a failure message by its name, not its bytes.
void PrintTo(Colour colour, std::ostream *os)
{
    *os << MeaningOf(colour).name;
}
} // namespace reading

namespace {

constexpr std::optional<int> None = std::nullopt;

struct Row
{
    const char *label;
    Colour colour;
    std::string name;
    std::optional<int> digit, power, tolerance, coefficient;
};

void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.label;
}

class ColourTableTest : public testing::TestWithParam<Row>
{
};

TEST_P(ColourTableTest, MeansWhatTheColourCodeSays)
{
    const Row &row = GetParam();
    const reading::ColourMeaning &meaning = reading::MeaningOf(row.colour);
    EXPECT_EQ(meaning.colour, row.colour);
    EXPECT_EQ(meaning.name, row.name);
    EXPECT_EQ(meaning.digit, row.digit);
    EXPECT_EQ(meaning.power, row.power);
    EXPECT_EQ(meaning.tolerance, row.tolerance);
    EXPECT_EQ(meaning.coefficient, row.coefficient);
    // The same meanings, read by role.
    EXPECT_EQ(reading::MeaningIn(Role::Digit, row.colour), row.digit);
    EXPECT_EQ(reading::MeaningIn(Role::Multiplier, row.colour), row.power);
    EXPECT_EQ(reading::MeaningIn(Role::Tolerance, row.colour), row.tolerance);
    EXPECT_EQ(reading::MeaningIn(Role::Coefficient, row.colour), row.coefficient);
}

// IEC 60062:2016's colours, one row each: digit, multiplier power, tolerance in hundredths
// of a percent (grey ±0.01 % since 2016), temperature coefficient in ppm/K.
INSTANTIATE_TEST_SUITE_P(
    Standard, ColourTableTest,
    testing::Values(Row{"Black", Colour::Black, "黑色", 0, 0, None, 250},
                    Row{"Brown", Colour::Brown, "棕色", 1, 1, 100, 100},
                    Row{"Red", Colour::Red, "红色", 2, 2, 200, 50},
                    Row{"Orange", Colour::Orange, "橙色", 3, 3, 5, 15},
                    Row{"Yellow", Colour::Yellow, "黄色", 4, 4, 2, 25},
                    Row{"Green", Colour::Green, "绿色", 5, 5, 50, 20},
                    Row{"Blue", Colour::Blue, "蓝色", 6, 6, 25, 10},
                    Row{"Violet", Colour::Violet, "紫色", 7, 7, 10, 5},
                    Row{"Grey", Colour::Grey, "灰色", 8, 8, 1, 1},
                    Row{"White", Colour::White, "白色", 9, 9, None, None},
                    Row{"Gold", Colour::Gold, "金色", None, -1, 500, None},
                    Row{"Silver", Colour::Silver, "银色", None, -2, 1000, None},
                    Row{"Pink", Colour::Pink, "粉色", None, -3, None, None}),
    [](const testing::TestParamInfo<Row> &info) { return std::string(info.param.label); });

// Each count's bands in reading order.
TEST(ColourCode, RolesOfEachCount)
{
    using V = std::vector<Role>;
    EXPECT_EQ(reading::RolesOf(3), (V{Role::Digit, Role::Digit, Role::Multiplier}));
    EXPECT_EQ(reading::RolesOf(4),
              (V{Role::Digit, Role::Digit, Role::Multiplier, Role::Tolerance}));
    EXPECT_EQ(reading::RolesOf(5),
              (V{Role::Digit, Role::Digit, Role::Digit, Role::Multiplier, Role::Tolerance}));
    EXPECT_EQ(reading::RolesOf(6), (V{Role::Digit, Role::Digit, Role::Digit, Role::Multiplier,
                                      Role::Tolerance, Role::Coefficient}));
    EXPECT_TRUE(reading::RolesOf(2).empty());
    EXPECT_TRUE(reading::RolesOf(7).empty());
}

using Colours = std::vector<Colour>;
const Colours Ten{Colour::Brown, Colour::Red,    Colour::Orange, Colour::Yellow, Colour::Green,
                  Colour::Blue,  Colour::Violet, Colour::Grey,   Colour::White,  Colour::Black};
const Colours Thirteen{Colour::Brown, Colour::Red,    Colour::Orange, Colour::Yellow, Colour::Green,
                       Colour::Blue,  Colour::Violet, Colour::Grey,   Colour::White,  Colour::Black,
                       Colour::Gold,  Colour::Silver, Colour::Pink};
const Colours Tolerances{Colour::Brown, Colour::Red,   Colour::Orange, Colour::Yellow,
                         Colour::Green, Colour::Blue,  Colour::Violet, Colour::Grey,
                         Colour::Gold,  Colour::Silver};
const Colours Coefficients{Colour::Brown,  Colour::Red,   Colour::Orange,
                           Colour::Yellow, Colour::Green, Colour::Blue,
                           Colour::Violet, Colour::Grey,  Colour::Black};

struct List
{
    const char *name;
    Role role;
    int count;
    Colours colours;
};

void PrintTo(const List &row, std::ostream *os)
{
    *os << row.name;
}

class ColoursOfTest : public testing::TestWithParam<List>
{
};

// What each list offers, in the chart's order, black after white, then gold, silver and
// pink: three bands have the calculator's ten colours in each list and no fraction, and a
// role a count has no band for offers nothing.
TEST_P(ColoursOfTest, OffersTheColoursOfTheRoleInTheCount)
{
    const List &row = GetParam();
    EXPECT_EQ(reading::ColoursOf(row.role, row.count), row.colours);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ColoursOfTest,
    testing::Values(List{"ThreeDigit", Role::Digit, 3, Ten},
                    List{"ThreeMultiplierHasNoFraction", Role::Multiplier, 3, Ten},
                    List{"ThreeNoTolerance", Role::Tolerance, 3, {}},
                    List{"ThreeNoCoefficient", Role::Coefficient, 3, {}},
                    List{"FourDigit", Role::Digit, 4, Ten},
                    List{"FourMultiplier", Role::Multiplier, 4, Thirteen},
                    List{"FourTolerance", Role::Tolerance, 4, Tolerances},
                    List{"FourNoCoefficient", Role::Coefficient, 4, {}},
                    List{"FiveMultiplier", Role::Multiplier, 5, Thirteen},
                    List{"FiveNoCoefficient", Role::Coefficient, 5, {}},
                    List{"SixMultiplier", Role::Multiplier, 6, Thirteen},
                    List{"SixTolerance", Role::Tolerance, 6, Tolerances},
                    List{"SixCoefficient", Role::Coefficient, 6, Coefficients},
                    List{"TwoBands", Role::Digit, 2, {}},
                    List{"SevenBands", Role::Multiplier, 7, {}}),
    [](const testing::TestParamInfo<List> &info) { return std::string(info.param.name); });

// A colour's row in its list, and the colour for a number, each in the count's lists.
TEST(ColourCode, RowsAndColoursInTheCount)
{
    EXPECT_EQ(reading::RowOf(Role::Tolerance, Colour::Gold, 4), 8);
    EXPECT_EQ(reading::RowOf(Role::Multiplier, Colour::Pink, 5), 12);
    EXPECT_EQ(reading::RowOf(Role::Multiplier, Colour::Black, 3), 9);
    EXPECT_EQ(reading::RowOf(Role::Coefficient, Colour::Black, 6), 8);
    EXPECT_EQ(reading::RowOf(Role::Multiplier, Colour::Gold, 3), std::nullopt);
    EXPECT_EQ(reading::RowOf(Role::Tolerance, Colour::Brown, 3), std::nullopt);
    EXPECT_EQ(reading::RowOf(Role::Tolerance, Colour::White, 6), std::nullopt);
    EXPECT_EQ(reading::RowOf(Role::Digit, Colour::Gold, 4), std::nullopt);

    EXPECT_EQ(reading::ColourFor(Role::Digit, 0, 3), Colour::Black);
    EXPECT_EQ(reading::ColourFor(Role::Multiplier, -1, 4), Colour::Gold);
    EXPECT_EQ(reading::ColourFor(Role::Multiplier, -1, 3), std::nullopt);
    EXPECT_EQ(reading::ColourFor(Role::Tolerance, 100, 4), Colour::Brown);
    EXPECT_EQ(reading::ColourFor(Role::Tolerance, 100, 3), std::nullopt);
    EXPECT_EQ(reading::ColourFor(Role::Tolerance, 2000, 6), std::nullopt);
    EXPECT_EQ(reading::ColourFor(Role::Coefficient, 250, 6), Colour::Black);
    EXPECT_EQ(reading::ColourFor(Role::Coefficient, 250, 5), std::nullopt);

    EXPECT_TRUE(reading::BlackFirstAllowed(3));
    for (const int count : {2, 4, 5, 6, 7})
        EXPECT_FALSE(reading::BlackFirstAllowed(count)) << count;
}

TEST(ColourCode, CountName)
{
    EXPECT_EQ(reading::CountName(3), "三色环");
    EXPECT_EQ(reading::CountName(4), "四色环");
    EXPECT_EQ(reading::CountName(5), "五色环");
    EXPECT_EQ(reading::CountName(6), "六色环");
    EXPECT_EQ(reading::CountName(2), "");
    EXPECT_EQ(reading::CountName(7), "");
}

// Every tolerance the colours carry, and the ±20 % of three bands, written with no
// trailing zero and the leading zero kept.
TEST(ColourCode, WrittenTolerance)
{
    const std::string nb = "\u00A0%";
    const std::pair<int, std::string> cases[] = {
        {1, "±0.01" + nb},  {2, "±0.02" + nb},  {5, "±0.05" + nb}, {10, "±0.1" + nb},
        {25, "±0.25" + nb}, {50, "±0.5" + nb},  {100, "±1" + nb},  {200, "±2" + nb},
        {500, "±5" + nb},   {1000, "±10" + nb}, {2000, "±20" + nb}};
    for (const auto &[hundredths, written] : cases)
        EXPECT_EQ(reading::WrittenTolerance(hundredths), written) << hundredths;
}

TEST(ColourCode, ItemText)
{
    EXPECT_EQ(reading::ItemText(Role::Digit, Colour::Blue), "蓝色");
    EXPECT_EQ(reading::ItemText(Role::Multiplier, Colour::Red), "红色");
    EXPECT_EQ(reading::ItemText(Role::Multiplier, Colour::Gold), "金色 ×0.1");
    EXPECT_EQ(reading::ItemText(Role::Multiplier, Colour::Silver), "银色 ×0.01");
    EXPECT_EQ(reading::ItemText(Role::Multiplier, Colour::Pink), "粉色 ×0.001");
    EXPECT_EQ(reading::ItemText(Role::Tolerance, Colour::Orange), "橙色 ±0.05\u00A0%");
    EXPECT_EQ(reading::ItemText(Role::Coefficient, Colour::Black), "黑色 250\u00A0ppm/K");
    EXPECT_EQ(reading::WrittenCoefficient(5), "5\u00A0ppm/K");
}

} // namespace
