// A drop-down list the user can pick from but not type into.
#pragma once

#include <array>
#include <string_view>

class QComboBox;

namespace platform {

// Fills `list` with the item texts and leaves nothing selected. An item may carry more
// than the list is wide: the box and its drop-down (exactly as wide as the box, eight
// rows, scrolling for the rest) clip it instead of eliding it, so only the part that
// fits ever shows.
void FillSelectionList(QComboBox *list, const std::array<std::string_view, 10> &items);

} // namespace platform
