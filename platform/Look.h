// SPDX-License-Identifier: MIT
// The fonts and colours a window's layout gives its controls, and the one widget style
// the layout is measured for.
#pragma once

#include <QColor>
#include <QPalette>

#include <cstddef>

class QFont;
class QWidget;

namespace platform {

// A colour of the layout: none (the control keeps what it inherits), a fixed colour, or
// a system colour, given as the palette role that stands for it in the desktop's scheme.
class Colour
{
public:
    constexpr Colour() = default;
    static constexpr Colour Fixed(QRgb rgb) { return Colour(Kind::Fixed, rgb, QPalette::NoRole); }
    static constexpr Colour System(QPalette::ColorRole role)
    {
        return Colour(Kind::System, 0, role);
    }

    bool IsSet() const { return kind_ != Kind::None; }
    // The colour as it stands in `palette`.
    QColor In(const QPalette &palette) const;

private:
    enum class Kind { None, Fixed, System };
    constexpr Colour(Kind kind, QRgb rgb, QPalette::ColorRole role)
        : kind_(kind), rgb_(rgb), role_(role)
    {
    }

    Kind kind_ = Kind::None;
    QRgb rgb_ = 0;
    QPalette::ColorRole role_ = QPalette::NoRole;
};

// One control's font and colours: its character height in pixels, its weight, the colour
// of its text and of its background. The face is the layout's, "MS Sans Serif", or the
// nearest the system has.
struct ControlLook
{
    const char *control; // the object name in the layout; the window's own name for itself
    int pixels;
    bool bold;
    Colour text;
    Colour background;
};

// The layout's font at the given size and weight.
QFont LayoutFont(int pixels, bool bold);

// Gives one control of `window` (or the window itself) its font and colours, system
// colours taken from the window's palette.
void ApplyLook(QWidget *window, const ControlLook &look);

// Gives the window and its controls their fonts and colours from `looks`, on top of the
// desktop's palette while its scheme is light, so that system colours follow it, and of
// Fusion's standard light palette while it is dark, because the layout puts fixed white
// and blue texts on system colours, which a dark scheme would hide. Texts are coloured in
// the active and inactive states only, so that a disabled control still looks disabled.
// Text colours every kind of text a control draws (its own, an edit box's, a button's);
// a background fills the control, or the box of an edit box. List each control after the
// box that holds it: the rows are applied last to first, and the window's own last, so
// that no edit box is laid out again in a font that never shows.
void ApplyLooks(QWidget *window, const ControlLook *looks, std::size_t count);

// Makes Qt's Fusion style, which the layout is measured for, the style of every widget,
// whatever style the desktop asks for; its drop-down lists open below the box, as wide as
// the box. Call once the QApplication exists, before any window is made.
void UseLayoutStyle();

} // namespace platform
