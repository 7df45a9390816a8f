// SPDX-License-Identifier: MIT
#include "Unit2.h"

TForm2 *Form2 = nullptr;

namespace {

using platform::Colour;
constexpr Colour White = Colour::Fixed(0xffffff);

// The fonts and colours of the layout. The window's background is the button-text colour
// of the scheme; the credit and the hint are white on it. The credit fills its box with the
// window's colour, as the window would: being opaque, it moves by copying what it shows,
// without drawing its text again on every tick.
const platform::Look WindowLook = {11, false, Colour::System(QPalette::WindowText),
                                   Colour::System(QPalette::ButtonText)};
// clang-format off
const platform::ControlLook Looks[] = {
    // control  px  bold   text   background
    {"Label1",  {32, false, White, Colour::System(QPalette::ButtonText)}},
    {"Label2",  {13, true,  White, {}}},
};
// clang-format on

} // namespace

TForm2::TForm2(QWidget *parent) : platform::Form(parent), Timer1(new platform::Timer(this))
{
    setupUi(this);
    SetLooks(WindowLook, Looks);
    move(288, 196);

    // Ticks as often as the platform allows; each moves the credit up one pixel.
    Timer1->SetInterval(1);
    Timer1->SetOnTimer([this] { Timer1Timer(); });
}

void TForm2::Timer1Timer()
{
    Label1->move(Label1->x(), Label1->y() - 1);
    // Once wholly above the window (the label is 37 pixels high) the credit starts
    // again just below it; it is never painted at -50.
    if (Label1->y() == -50)
        Label1->move(Label1->x(), 280);
    Label1->move(72, Label1->y());
}

void TForm2::showEvent(QShowEvent *event)
{
    // The labels fit their texts when first seen rather than at start-up, which the
    // calculator window alone should take.
    if (!labelsFitted_) {
        AutoSizeLabels();
        labelsFitted_ = true;
    }
    platform::Form::showEvent(event);
}
