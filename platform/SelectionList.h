// A drop-down list the user can pick from but not type into.
#pragma once

#include <array>
#include <string_view>

class QAccessibleInterface;
class QComboBox;
class QObject;
class QString;

namespace platform {

// Fills `list` with the item texts and leaves nothing selected. An item may carry more
// than the list is wide: the box and its drop-down (exactly as wide as the box, eight
// rows, scrolling for the rest) clip it instead of eliding it, so only the part that
// fits ever shows, also to a screen reader.
void FillSelectionList(QComboBox *list, const std::array<std::string_view, 10> &items);

// The accessibility factory for selection lists: a screen reader hears a list by its
// accessible name (its caption) and, as its text, the part of the chosen item that
// shows. It must be installed before the first list is made.
QAccessibleInterface *SelectionListAccessibility(const QString &className, QObject *object);

} // namespace platform
