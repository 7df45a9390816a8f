#include "Form.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>

namespace platform {

Form::Form(QWidget *parent) : QWidget(parent) {}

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

void SetBackgroundColor(QWidget *control, const QColor &color)
{
    control->setStyleSheet(control->styleSheet() +
                           QStringLiteral(" background-color: %1;").arg(color.name()));
}

} // namespace platform
