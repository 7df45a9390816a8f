// SPDX-License-Identifier: MIT
#include "Form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

namespace platform {

Form::Form(QWidget *parent) : QWidget(parent)
{
    qApp->installEventFilter(this);
}

void Form::Show()
{
    show();
    raise();
    activateWindow();
}

void Form::AutoSizeLabels()
{
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->property("autoSize").toBool())
            label->adjustSize();
    }
}

bool Form::IsBareBackground(const QPointF &position) const
{
    const QPoint point = position.toPoint();
    return rect().contains(point) && childAt(point) == nullptr;
}

void Form::mousePressEvent(QMouseEvent *event)
{
    pressedOnBackground_ = event->button() == Qt::LeftButton && IsBareBackground(event->position());
    QWidget::mousePressEvent(event);
}

void Form::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressedOnBackground_ && event->button() == Qt::LeftButton &&
                       IsBareBackground(event->position());
    pressedOnBackground_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        emit Clicked();
}

void Form::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

void Form::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        emit FirstPainted();
    }
}

void Form::SetBackground(const QWidget *control, Colour colour)
{
    for (ControlLook &look : looks_)
        if (control->objectName() == QLatin1String(look.control)) {
            look.look.background = colour;
            ApplyLook(this, look, WindowScheme());
            return;
        }
    qWarning("No look for %s", qPrintable(control->objectName()));
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // The scheme may have turned from light to dark or back, or changed its colours. Qt
    // tells the application object of every such change (ApplicationPaletteChange). The
    // widgets hear of the first one only, when it clears the per-class palettes the
    // platform theme set up; after that a window with a palette of its own gets neither
    // that event nor PaletteChange (Qt 6.4 and 6.8 alike). Hence the watch on the
    // application.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && !looks_.empty())
        ApplyLooks(this, own_, looks_.data(), looks_.size());
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
