#include "SelectionList.h"

#include "Text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QProxyStyle>

namespace platform {

namespace {

// Asks for a plain drop-down under the box, as wide as the box, instead of the popup
// some styles draw over it and widen to the longest item.
class PlainDropDownStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void FillSelectionList(QComboBox *list, const std::array<std::string_view, 10> &items)
{
    // Owned by the list's window, which deletes its controls before such later children.
    auto *style = new PlainDropDownStyle;
    style->setParent(list->window());
    list->setStyle(style);
    list->setEditable(false);
    list->setMaxVisibleItems(8);
    list->view()->setTextElideMode(Qt::ElideNone);
    // The drop-down was made under the style's own hint, without a scroll bar.
    list->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (std::string_view item : items)
        list->addItem(FromUtf8(item));
    // Adding to an empty list selects the first item; the user has not chosen yet.
    list->setCurrentIndex(-1);
    // The box is as high as its font needs, whatever height the layout stored.
    list->ensurePolished();
    list->resize(list->width(), list->sizeHint().height());
}

} // namespace platform
