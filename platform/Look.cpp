// SPDX-License-Identifier: MIT
#include "Look.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <cmath>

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

// `palette` with the look's colours, each colour group's resolved against the same group
// of `scheme`.
void Paint(QPalette &palette, const ControlLook &look, const QPalette &scheme, bool edit)
{
    for (QPalette::ColorGroup group : AllGroups) {
        if (look.text.IsSet() && group != QPalette::Disabled) {
            const QColor text = look.text.In(scheme, group);
            for (QPalette::ColorRole role :
                 {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(group, role, text);
        }
        if (look.background.IsSet()) {
            // An edit box fills with the base colour and draws its frame a shade darker
            // than the window colour, so both take the background.
            const QColor background = look.background.In(scheme, group);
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

double Luminance(const QColor &colour)
{
    auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// Whether the layout's fixed texts read on the scheme's system colours: the About window's
// white texts on the button-text colour; the blue heading, captions, compute button and
// result on the window, button and base colours; the buttons' window-coloured texts on
// the button colour.
bool LayoutReadsOn(const QPalette &scheme)
{
    const QColor white(255, 255, 255), blue(0, 0, 255);
    auto reads = [](const QColor &text, const QColor &background) {
        return Contrast(text, background) >= 4.5;
    };
    for (QPalette::ColorGroup group : EnabledGroups) {
        const QColor button = scheme.color(group, QPalette::Button);
        if (!reads(white, scheme.color(group, QPalette::ButtonText)) ||
            !reads(blue, scheme.color(group, QPalette::Window)) || !reads(blue, button) ||
            !reads(blue, scheme.color(group, QPalette::Base)) ||
            !reads(scheme.color(group, QPalette::WindowText), button))
            return false;
    }
    return true;
}

// The program's own light scheme: Qt Fusion's light colours, stated here rather than asked
// of a style or platform theme, which hand back dark colours on a dark desktop.
QPalette LightScheme()
{
    QPalette light(QColor(239, 239, 239)); // black text on light grey, white base
    for (QPalette::ColorGroup group : AllGroups) {
        light.setColor(group, QPalette::Midlight, QColor(202, 202, 202));
        light.setColor(group, QPalette::Mid, QColor(184, 184, 184));
        light.setColor(group, QPalette::Dark, QColor(159, 159, 159));
        light.setColor(group, QPalette::Shadow, QColor(118, 118, 118));
        light.setColor(group, QPalette::Highlight, QColor(48, 140, 198));
    }
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        light.setColor(QPalette::Disabled, role, QColor(190, 190, 190));
    light.setColor(QPalette::Disabled, QPalette::Shadow, QColor(177, 177, 177));
    light.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return light;
}

} // namespace

QColor Colour::In(const QPalette &scheme, QPalette::ColorGroup group) const
{
    switch (kind_) {
    case Kind::Fixed:
        return QColor::fromRgb(rgb_);
    case Kind::System:
        return scheme.color(group, role_);
    case Kind::None:
        break;
    }
    return {};
}

double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette WindowScheme()
{
    const QPalette desktop = QApplication::palette();
    return LayoutReadsOn(desktop) ? desktop : LightScheme();
}

QFont LayoutFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    return font;
}

void ApplyLook(QWidget *window, const ControlLook &look, const QPalette &scheme)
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
    Paint(palette, look, scheme, edit);
    control->setPalette(palette);
    control->setAutoFillBackground(look.background.IsSet() && !edit);
}

void ApplyLooks(QWidget *window, const ControlLook *looks, std::size_t count)
{
    const QPalette scheme = Whole(WindowScheme());
    QPalette own = scheme;
    for (std::size_t i = 0; i < count; ++i)
        if (IsWindow(window, looks[i]))
            Paint(own, looks[i], scheme, false);
    window->setPalette(own);
    // Each control before the box that holds it, which comes earlier in the table, and the
    // window last: with fonts of their own, edit boxes are not laid out again in a box's
    // font, which shows nowhere.
    for (std::size_t i = count; i-- > 0;)
        if (!IsWindow(window, looks[i]))
            ApplyLook(window, looks[i], scheme);
    for (std::size_t i = 0; i < count; ++i)
        if (IsWindow(window, looks[i]))
            ApplyLook(window, looks[i], scheme);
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
