// SPDX-License-Identifier: MIT
// The base of the program's windows.
#pragma once

#include "Look.h"

#include <QWidget>

#include <cstddef>
#include <vector>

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
    // The window has been painted for the first time.
    void FirstPainted();

protected:
    // Gives the window its own look and its controls theirs, and gives them again whenever
    // the desktop's scheme changes.
    template <std::size_t N> void SetLooks(const Look &own, const ControlLook (&looks)[N])
    {
        own_ = own;
        looks_.assign(looks, looks + N);
        ApplyLooks(this, own_, looks_.data(), looks_.size());
    }

    // Gives a control a background colour over the one its layout stored.
    void SetBackground(const QWidget *control, Colour colour);

    // Labels marked with the dynamic property autoSize in the layout fit their text.
    void AutoSizeLabels();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool IsBareBackground(const QPointF &position) const;

    bool pressedOnBackground_ = false;
    bool painted_ = false;
    Look own_{};
    std::vector<ControlLook> looks_;
};

} // namespace platform
