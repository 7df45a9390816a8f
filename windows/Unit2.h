// SPDX-License-Identifier: MIT
// The About window: a usage hint and a credit line that scrolls upwards without end.
//
// The layout is data in Unit2.ui; the fonts and colours are the table in Unit2.cpp, as
// for the calculator window. Set up here: the timer, which is no control.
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

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool labelsFitted_ = false;
};

extern TForm2 *Form2;
