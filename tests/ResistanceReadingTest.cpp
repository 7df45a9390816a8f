// SPDX-License-Identifier: MIT
#include "ResistanceReading.h"
#include "BandLists.h"
#include "BandOrder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const std::string AskForColours = "请输入色环电阻对应的颜色值";
const std::string BothBlack = "第一和第二色环不可能都为黑色";

// Records every effect on both outputs, in the order they happen, and what the result
// box holds.
class Recorder : public reading::ResultBox, public reading::MessageBox
{
public:
    void Set(std::string_view text) override
    {
        shown = std::string(text);
        events.push_back("set:" + shown);
    }
    void Clear() override
    {
        shown.clear();
        events.push_back("clear");
    }
    void Show(std::string_view text) override
    {
        events.push_back("message:" + std::string(text) + " while:" + shown);
    }

    std::string shown;
    std::vector<std::string> events;
};

Recorder Read(const std::string &code1, const std::string &code2, const std::string &code3)
{
    Recorder recorder;
    reading::ReadResistance(code1, code2, code3, recorder, recorder);
    return recorder;
}

Recorder ReadColours(int first, int second, int multiplier)
{
    return Read(reading::BandCode(reading::FirstBandItems[first]),
                reading::BandCode(reading::SecondBandItems[second]),
                reading::BandCode(reading::MultiplierItems[multiplier]));
}

// Reads the result box's text back as ohms: a leading space is the digit 0, "(K)"
// multiplies by a thousand and "(M)" by a million.
double Ohms(std::string text, std::string *mark)
{
    mark->clear();
    double scale = 1;
    if (text.size() >= 3 && (text.compare(text.size() - 3, 3, "(K)") == 0 ||
                             text.compare(text.size() - 3, 3, "(M)") == 0)) {
        *mark = text.substr(text.size() - 3);
        scale = *mark == "(K)" ? 1e3 : 1e6;
        text.resize(text.size() - 3);
    }
    if (!text.empty() && text[0] == ' ')
        text[0] = '0';
    for (char c : text)
        if (c < '0' || c > '9')
            return -1;
    return std::stod(text) * scale;
}

TEST(ResistanceReading, EveryCombinationOfTheLists)
{
    for (int first = 0; first < 10; ++first)
        for (int second = 0; second < 10; ++second)
            for (int multiplier = 0; multiplier < 10; ++multiplier) {
                SCOPED_TRACE(testing::Message() << first << ", " << second << ", " << multiplier);
                const Recorder r = ReadColours(first, second, multiplier);
                const int power = BandDigit(multiplier);
                const std::string expectedMark = power >= 6 ? "(M)" : power >= 4 ? "(K)" : "";
                if (BandDigit(first) == 0 && BandDigit(second) == 0) {
                    // Both black: the shortened reading stands while the message is up,
                    // then the box is emptied.
                    ASSERT_EQ(r.events.size() + (expectedMark.empty() ? 1 : 0), 4u);
                    EXPECT_EQ(r.events[r.events.size() - 2].rfind("message:" + BothBlack, 0), 0u);
                    EXPECT_EQ(r.events.back(), "clear");
                    EXPECT_EQ(r.shown, "");
                    continue;
                }
                std::string mark;
                const double expected =
                    (10 * BandDigit(first) + BandDigit(second)) * std::pow(10, power);
                EXPECT_EQ(Ohms(r.shown, &mark), expected) << r.shown;
                EXPECT_EQ(mark, expectedMark) << r.shown;
                for (const std::string &event : r.events)
                    EXPECT_EQ(event.rfind("set:", 0), 0u) << event;
            }
}

struct Row
{
    int multiplier;
    const char *shown;
};

void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.shown;
}

class FourSevenTest : public testing::TestWithParam<Row>
{
};

// Yellow (index 3) and violet (index 6) give the digits 4 and 7.
TEST_P(FourSevenTest, ShowsExactText)
{
    EXPECT_EQ(ReadColours(3, 6, GetParam().multiplier).shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(ByMultiplier, FourSevenTest,
                         testing::Values(Row{9, "47"}, Row{0, "470"}, Row{1, "4700"},
                                         Row{2, "47000"}, Row{3, "470(K)"}, Row{4, "4700(K)"},
                                         Row{5, "47(M)"}, Row{6, "470(M)"}, Row{7, "4700(M)"},
                                         Row{8, "47000(M)"}));

struct Case
{
    const char *name;
    std::string code1, code2, code3;
    std::vector<std::string> events;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class EffectsTest : public testing::TestWithParam<Case>
{
};

TEST_P(EffectsTest, HappenInOrder)
{
    const Case &c = GetParam();
    EXPECT_EQ(Read(c.code1, c.code2, c.code3).events, c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EffectsTest,
    testing::Values(
        Case{"BrownBlackBlack", "1", "0", "", {"set:10"}},
        Case{"BrownBlackYellow", "1", "0", "0000", {"set:100000", "set:100(K)"}},
        Case{"BrownBlackGreen", "1", "0", "00000", {"set:1000000", "set:1000(K)"}},
        Case{"BrownBlackBlue", "1", "0", "000000", {"set:10000000", "set:10(M)"}},
        Case{"WhiteWhiteWhite", "9", "9", "000000000", {"set:99000000000", "set:99000(M)"}},
        Case{"BlackRedOrange", " ", "2", "000", {"set: 2000"}},
        Case{"BlackRedYellow", " ", "2", "0000", {"set: 20000", "set: 20(K)"}},
        Case{"BlackRedBlue", " ", "2", "000000", {"set: 2000000", "set: 2(M)"}},
        Case{"RedBlackRed", "2", "0", "00", {"set:2000"}},
        Case{"BlackBlackYellow",
             " ",
             "0",
             "0000",
             {"set: 00000", "set: 00(K)", "message:" + BothBlack + " while: 00(K)", "clear"}},
        Case{"BlackBlackBlack",
             " ",
             "0",
             "",
             {"set: 0", "message:" + BothBlack + " while: 0", "clear"}},
        Case{"NothingChosen", "", "", "", {"set:", "message:" + AskForColours + " while:"}},
        // Codes no list holds are still read safely; shortening that runs past the end
        // removes what is there.
        Case{"ShortDigitsLongMultiplier", "", "", "abcdef", {"set:abcdef", "set:ab(M)"}},
        Case{"OneCharacterThenZeros", "7", "", "0000", {"set:70000", "set:70(K)"}},
        Case{"LongCodes", "123", "45", "678901", {"set:12345678901", "set:12901(M)"}}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
