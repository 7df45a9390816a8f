// SPDX-License-Identifier: MIT
// The reading: three band codes in, the text of the result box and the user's
// messages out.
#pragma once

#include <string_view>

namespace reading {

// Where the reading is shown: one line that can be set and cleared.
class ResultBox
{
public:
    virtual ~ResultBox() = default;
    virtual void Set(std::string_view text) = 0;
    virtual void Clear() = 0;
};

// How the user is told of a condition. Show returns once the user has dismissed it.
class MessageBox
{
public:
    virtual ~MessageBox() = default;
    virtual void Show(std::string_view text) = 0;
};

// Joins the codes into the digits followed by the multiplier's zeros and shows that,
// shortened to "(K)" for four or five zeros and to "(M)" for six or more; the
// shortening always takes zeros from the third character on, so the two digits stay.
// Asks for the colours when all three codes are empty, and rejects the first two bands
// both black (a single space, then "0") by a message, after which the result box is
// cleared. Each effect reaches the outputs as it happens, in that order.
//
// Any codes are safe, whatever their length or content: nothing throws or reads past
// the text, and a shortening that runs past the end removes what is there.
void ReadResistance(std::string_view Code1, std::string_view Code2, std::string_view Code3,
                    ResultBox &result, MessageBox &messages);

} // namespace reading
