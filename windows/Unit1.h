// SPDX-License-Identifier: MIT
// The calculator window: three band lists, the colour chart, the result and the buttons.
//
// The layout is data in Unit1.ui; labels with the property autoSize fit their text. The
// fonts (pixel heights, bold) and colours are the table at the top of Unit1.cpp; system
// colours there are palette roles, so they follow the desktop's scheme.
#pragma once

#include "Form.h"
#include "ui_Unit1.h"

class TForm1 : public platform::Form, public Ui::TForm1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    void FormCreate();
    void ComboBox1Click();
    void ComboBox2Click();
    void ComboBox3Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void FormClick();
    // The user has changed the result box's text.
    void Edit1Edited();
    // Return in the result box: the value typed there chooses its bands and is read, or
    // the user is told why three bands cannot show it.
    void Edit1Return();

private:
    // What each list's choice handler does: a choice in all three lists enables the
    // compute button.
    void EnableComputeWhenAllChosen();
};

extern TForm1 *Form1;
