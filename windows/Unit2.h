// The About window: a usage hint and a credit line that scrolls upwards without end.
//
// The layout, fonts and the labels' colours are data in Unit2.ui, given as for the
// calculator window. Set up here: the timer, which is no control, and the window's
// background, a palette role (see the constructor).
#pragma once

#include "Form.h"
#include "Timer.h"
#include "ui_Unit2.h"

class TForm2 : public platform::Form, public Ui::TForm2
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    void Timer1Timer();

    platform::Timer *Timer1;
};

extern TForm2 *Form2;
