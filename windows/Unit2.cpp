#include "Unit2.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : platform::Form(parent), Timer1(new platform::Timer(this))
{
    setupUi(this);
    AutoSizeLabels();
    move(288, 196);
    // The background is the button-text colour of the desktop's scheme. A palette role
    // rather than a style sheet: the window repaints behind the credit some sixty times
    // a second, and a role costs the least there.
    setBackgroundRole(QPalette::ButtonText);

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
