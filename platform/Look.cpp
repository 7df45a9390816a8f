// SPDX-License-Identifier: MIT
#include "Look.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace platform {

namespace {

constexpr QPalette::ColorGroup AllGroups[] = {QPalette::Active, QPalette::Inactive,
                                              QPalette::Disabled};
constexpr QPalette::ColorGroup EnabledGroups[] = {QPalette::Active, QPalette::Inactive};

// Fusion, with its drop-down lists opening as a plain list under the box, as wide as the
// box, instead of a popup over the box widened to the longest item.
class LayoutStyle : public QProxyStyle
{
public:
    LayoutStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A palette that states every role, so that a window given it inherits nothing from the
// application's.
QPalette Whole(const QPalette &from)
{
    QPalette whole;
    for (QPalette::ColorGroup group : AllGroups)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (r != QPalette::NoRole)
                whole.setBrush(group, r, from.brush(group, r));
        }
    return whole;
}

// `palette` with the look's colours, resolved against `scheme`.
void Paint(QPalette &palette, const ControlLook &look, const QPalette &scheme, bool edit)
{
    if (look.text.IsSet()) {
        const QColor text = look.text.In(scheme);
        for (QPalette::ColorGroup group : EnabledGroups)
            for (QPalette::ColorRole role :
                 {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(group, role, text);
    }
    if (look.background.IsSet()) {
        // An edit box fills with the base colour and draws its frame a shade darker than
        // the window colour, so both take the background.
        const QColor background = look.background.In(scheme);
        for (QPalette::ColorGroup group : AllGroups) {
            palette.setColor(group, QPalette::Window, background);
            if (edit)
                palette.setColor(group, QPalette::Base, background);
        }
    }
}

bool IsWindow(const QWidget *window, const ControlLook &look)
{
    return window->objectName() == QLatin1String(look.control);
}

// Whether the scheme shows light text on dark windows.
bool IsDarkScheme(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

// The palette a window of the program is drawn with.
QPalette WindowPalette()
{
    const QPalette desktop = QApplication::palette();
    return IsDarkScheme(desktop) ? QApplication::style()->standardPalette() : desktop;
}

} // namespace

QColor Colour::In(const QPalette &palette) const
{
    switch (kind_) {
    case Kind::Fixed:
        return QColor::fromRgb(rgb_);
    case Kind::System:
        return palette.color(role_);
    case Kind::None:
        break;
    }
    return {};
}

QFont LayoutFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    return font;
}

void ApplyLook(QWidget *window, const ControlLook &look)
{
    if (IsWindow(window, look)) {
        window->setFont(LayoutFont(look.pixels, look.bold));
        return;
    }
    QWidget *control = window->findChild<QWidget *>(QLatin1String(look.control));
    if (!control) {
        qWarning("The layout has no control named %s", look.control);
        return;
    }
    control->setFont(LayoutFont(look.pixels, look.bold));
    const bool edit = qobject_cast<QLineEdit *>(control) != nullptr;
    // Every role stated, from the window's palette: a control inside a box with a style
    // sheet inherits nothing from its parent.
    QPalette palette = Whole(window->palette());
    Paint(palette, look, window->palette(), edit);
    control->setPalette(palette);
    control->setAutoFillBackground(look.background.IsSet() && !edit);
}

void ApplyLooks(QWidget *window, const ControlLook *looks, std::size_t count)
{
    const QPalette desktop = Whole(WindowPalette());
    QPalette scheme = desktop;
    for (std::size_t i = 0; i < count; ++i)
        if (IsWindow(window, looks[i]))
            Paint(scheme, looks[i], desktop, false);
    window->setPalette(scheme);
    // Each control before the box that holds it, which comes earlier in the table, and the
    // window last: with fonts of their own, edit boxes are not laid out again in a box's
    // font, which shows nowhere.
    for (std::size_t i = count; i-- > 0;)
        if (!IsWindow(window, looks[i]))
            ApplyLook(window, looks[i]);
    for (std::size_t i = 0; i < count; ++i)
        if (IsWindow(window, looks[i]))
            ApplyLook(window, looks[i]);
}

void UseLayoutStyle()
{
    static bool used = false;
    if (used)
        return;
    used = true;
    QApplication::setStyle(new LayoutStyle);
}

} // namespace platform
