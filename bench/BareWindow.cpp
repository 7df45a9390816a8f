// SPDX-License-Identifier: MIT
// The benchmark's yardsticks: a plain Qt window with the calculator's controls, built in
// code, with no layout file and no behaviour. Built twice: as the bare window, in the
// toolkit's default font and colours (the toolkit's floor), and with LAYOUT_LOOK as the
// floor of the calculator's look: the same controls in the layout's seven fonts and its
// colours, given directly, in Fusion, with the drawing of the resistor painted plainly at
// its place, beside a hidden second window holding the About window's two texts in their
// fonts.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QWidget>

namespace {

// Gives a widget the layout's font and, where given, its text and background colours.
void Look(QWidget *widget, int pixels, bool bold, QColor text = {}, QColor background = {})
{
#ifdef LAYOUT_LOOK
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    widget->setFont(font);
    QPalette palette = widget->palette();
    if (text.isValid())
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
#else
    Q_UNUSED(widget)
    Q_UNUSED(pixels)
    Q_UNUSED(bold)
    Q_UNUSED(text)
    Q_UNUSED(background)
#endif
}

#ifdef LAYOUT_LOOK
// The drawing of a resistor, as plain as a painted control of its size can be: two leads, a
// beige body with rounded ends and three bands of fixed colours, no gradients. What the
// calculator's own drawing costs beyond this is its own.
class PlainResistor : public QWidget
{
public:
    PlainResistor(QColor first, QColor second, QColor third, QWidget *parent)
        : QWidget(parent), bands_{first, second, third}
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal middle = height() / 2.0, quarter = width() / 4.0;
        painter.setPen(QPen(QColor(96, 96, 96), 2));
        painter.drawLine(QPointF(0, middle), QPointF(quarter, middle));
        painter.drawLine(QPointF(3 * quarter, middle), QPointF(width(), middle));
        const QRectF body(quarter, 2, 2 * quarter, height() - 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(225, 205, 160));
        painter.drawRoundedRect(body, 8, 8);
        for (int i = 0; i < 3; ++i)
            painter.fillRect(QRectF(body.left() + body.width() * (0.2 + 0.2 * i), body.top(),
                                    body.width() * 0.1, body.height()),
                             bands_[i]);
    }

private:
    const QColor bands_[3];
};
#endif

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef LAYOUT_LOOK
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
#endif
    const QColor blue(0, 0, 255), fuchsia(255, 0, 255), white(255, 255, 255);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(639, 503);
    window.move(98, 7);

    const char *names[] = {"棕色", "红色", "橙色", "黄色", "绿色",
                           "蓝色", "紫色", "灰色", "白色", "黑色"};
    const QColor swatches[] = {{128, 0, 0},     {255, 0, 0},    {252, 127, 1}, {255, 255, 0},
                               {0, 128, 0},     {48, 140, 198}, {128, 0, 128}, {202, 202, 202},
                               {255, 255, 255}, {0, 0, 0}};
    const int lefts[] = {256, 392, 520};
    const char *bands[] = {"第一色环:", "第二色环:", "第三色环:"};
    for (int i = 0; i < 3; ++i) {
        auto *caption = new QLabel(QString::fromUtf8(bands[i]), &window);
        caption->move(lefts[i] + 8, 104);
        Look(caption, 13, true, blue);
        auto *list = new QComboBox(&window);
        list->setGeometry(lefts[i], 136, 73, 32);
        for (const char *name : names)
            list->addItem(QString::fromUtf8(name));
        list->setCurrentIndex(-1);
        Look(list, 19, true);
    }
    const char *counts[] = {"三色环", "四色环", "五色环", "六色环"};
    for (int i = 0; i < 4; ++i) {
        auto *count = new QRadioButton(QString::fromUtf8(counts[i]), &window);
        count->setGeometry(256 + 88 * i, 70, 64, 22);
        count->setChecked(i == 0);
        Look(count, 13, true);
    }
    auto *heading = new QLabel(QStringLiteral("色环电阻计算器"), &window);
    heading->move(320, 21);
    Look(heading, 32, true, blue);
    const char *captions[] = {"电阻值", "关于 ' ' '", "关闭"};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(QString::fromUtf8(captions[i]), &window);
        button->setGeometry(256 + 128 * i, 432, 89, 57);
        Look(button, i == 0 ? 24 : 19, true, i == 0 ? blue : QColor());
    }

    auto *panel = new QFrame(&window);
    panel->setFrameShape(QFrame::Panel);
    panel->setGeometry(32, 24, 185, 465);
    for (int i = 0; i < 10; ++i) {
        auto *swatch =
            new QLineEdit(QStringLiteral("               ") + QString::fromUtf8(names[i]), panel);
        swatch->setReadOnly(true);
        swatch->setGeometry(32, 24 + 40 * i, 121, 24);
        Look(swatch, 13, false, fuchsia, swatches[i]);
    }
    auto *chart = new QLabel(QStringLiteral("色谱对照图"), panel);
    chart->move(8, 418);
    Look(chart, 32, false, blue);

    auto *group = new QGroupBox(QStringLiteral("电阻值"), &window);
    group->setGeometry(320, 232, 233, 121);
    Look(group, 19, true, blue);
    (new QLineEdit(group))->setGeometry(16, 48, 201, 32);
#ifdef LAYOUT_LOOK
    // Brown, black and red.
    (new PlainResistor(swatches[0], swatches[9], swatches[1], &window))
        ->setGeometry(256, 390, 256, 32);
#endif
    Look(&window, 11, false);

#ifdef LAYOUT_LOOK
    QWidget about; // made, and kept hidden, as the calculator's About window is
    about.resize(402, 267);
    auto *credit = new QLabel(QStringLiteral("作者:Varnelo"), &about);
    credit->move(72, 272);
    Look(credit, 32, false, white, Qt::black);
    auto *hint = new QLabel(
        QStringLiteral("请在主界面的下拉列表框中选择同电阻对应的颜色,并单击按钮."), &about);
    hint->move(8, 152);
    Look(hint, 13, true, white);
    Look(&about, 11, false, {}, Qt::black);
#endif

    window.show();
    return app.exec();
}
