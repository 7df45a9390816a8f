// SPDX-License-Identifier: MIT
#include "SelectionList.h"

#include "Dialogs.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeyEvent>

namespace platform {

namespace {

// What a screen reader hears of a list: its caption as the name, and as its text the part
// of the chosen item that shows, never what lies out of sight. Qt's own interface names
// a non-editable list after its whole current item.
class SelectionListAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit SelectionListAccessible(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    QComboBox *list() const { return static_cast<QComboBox *>(object()); }
    QString shown() const
    {
        const QVariant name = list()->currentData(Qt::AccessibleTextRole);
        return name.isValid() ? name.toString() : list()->currentText();
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return list()->accessibleName();
        if (kind == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.readOnly = true;
        return state;
    }

    // The drop-down's items, as Qt's own interface offers them.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == showMenuAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    // The text: the shown part of the chosen item, read-only, no caret or selection.
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
};

// Watches a list and its drop-down, which takes the keys while it is open, for digits.
class DigitKeys : public QObject
{
public:
    DigitKeys(QComboBox *list, int (*rowOfDigit)(int))
        : QObject(list), list_(list), rowOfDigit_(rowOfDigit)
    {
        list->installEventFilter(this);
        list->view()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        const int digit = key->key() - Qt::Key_0;
        if (digit < 0 || digit > 9 ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return QObject::eventFilter(watched, event);
        const int row = rowOfDigit_(digit);
        if (row < 0 || row >= list_->count())
            return QObject::eventFilter(watched, event);
        ChooseRow(list_, row);
        return true;
    }

private:
    QComboBox *list_;
    int (*rowOfDigit_)(int);
};

} // namespace

void ChooseRow(QComboBox *list, int row)
{
    if (row < 0 || row >= list->count())
        return;
    if (list->view()->isVisible())
        list->hidePopup();
    list->setCurrentIndex(row);
    // A Qt signal is a public function that anyone may emit. These two are what the list
    // itself emits, in this order, once a click has made a row current, so whoever listens
    // cannot tell this choice from the user's click, which is the point.
    emit list->activated(row);
    emit list->textActivated(list->itemText(row));
}

void PickRowsByDigit(QComboBox *list, int (*rowOfDigit)(int))
{
    new DigitKeys(list, rowOfDigit);
}

QAccessibleInterface *SelectionListAccessibility(const QString &, QObject *object)
{
    auto *list = qobject_cast<QComboBox *>(object);
    if (list && !list->isEditable())
        return new SelectionListAccessible(list);
    return nullptr;
}

void FillSelectionList(QComboBox *list, const QList<SelectionItem> &items)
{
    list->setEditable(false);
    list->setMaxVisibleItems(8);
    list->view()->setTextElideMode(Qt::ElideNone);
    for (const SelectionItem &item : items) {
        list->addItem(item.text);
        list->setItemData(list->count() - 1, item.shown, Qt::AccessibleTextRole);
    }
    // Adding to an empty list selects the first item; the user has not chosen yet.
    list->setCurrentIndex(-1);
#if QT_VERSION < QT_VERSION_CHECK(6, 11, 0)
    // Before Qt 6.11 the toolkit tells a screen reader of a closed list's new choice in a
    // way Orca does not reliably speak (from 6.11 it does, and saying it here would say it
    // twice); the list under the keys says its new colour itself, where the toolkit can
    // announce (Qt 6.8 and later). An open list's drop-down is heard moving on its own,
    // and a list changed from elsewhere is not news.
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list](int row) {
        if (row >= 0 && list->hasFocus() && !list->view()->isVisible())
            Announce(list, list->itemData(row, Qt::AccessibleTextRole).toString());
    });
#endif
    // The box is as high as its font needs, whatever height the layout stored. Its width
    // is the layout's, so the size hint need not measure the items.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->ensurePolished();
    list->resize(list->width(), list->sizeHint().height());
}

} // namespace platform
