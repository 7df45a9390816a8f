// The base of the program's windows.
#pragma once

#include <QWidget>

namespace platform {

class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(QWidget *parent = nullptr);

    // Makes the window visible and brings it to the front, also when it already shows.
    void Show();

signals:
    // A left-button click, pressed and released, on the window's bare background: not
    // on any control, caption, panel or disabled control, even though Qt hands their
    // ignored presses on to the window.
    void Clicked();
    // The window has been closed (hidden) by any means.
    void Closed();

protected:
    // Labels marked with the dynamic property autoSize in the layout fit their text.
    void AutoSizeLabels();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool IsBareBackground(const QPointF &position) const;

    bool pressedOnBackground_ = false;
};

// Gives a control a background colour over the one its layout stored. The control's
// style sheet must be plain declarations (no selectors): the later declaration wins.
void SetBackgroundColor(QWidget *control, const QColor &color);

} // namespace platform
