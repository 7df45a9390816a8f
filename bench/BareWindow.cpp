// SPDX-License-Identifier: MIT
// The toolkit's floor for the benchmark: a plain Qt window with the calculator's
// controls, built in code, with no style sheets, no layout file and no behaviour.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(639, 503);
    window.move(98, 7);

    const char *names[] = {"棕色", "红色", "橙色", "黄色", "绿色",
                           "蓝色", "紫色", "灰色", "白色", "黑色"};
    const int lefts[] = {256, 392, 520};
    for (int i = 0; i < 3; ++i) {
        (new QLabel(QStringLiteral("第一色环:"), &window))->move(lefts[i] + 8, 104);
        auto *list = new QComboBox(&window);
        list->setGeometry(lefts[i], 136, 73, 32);
        for (const char *name : names)
            list->addItem(QString::fromUtf8(name));
        list->setCurrentIndex(-1);
    }
    (new QLabel(QStringLiteral("色环电阻计算器"), &window))->move(320, 21);
    const char *captions[] = {"电阻值", "关于 ' ' '", "关闭"};
    for (int i = 0; i < 3; ++i)
        (new QPushButton(QString::fromUtf8(captions[i]), &window))
            ->setGeometry(256 + 128 * i, 432, 89, 57);

    auto *panel = new QFrame(&window);
    panel->setFrameShape(QFrame::Panel);
    panel->setGeometry(32, 24, 185, 465);
    for (int i = 0; i < 10; ++i) {
        auto *swatch =
            new QLineEdit(QStringLiteral("               ") + QString::fromUtf8(names[i]), panel);
        swatch->setReadOnly(true);
        swatch->setGeometry(32, 24 + 40 * i, 121, 24);
    }
    (new QLabel(QStringLiteral("色谱对照图"), panel))->move(8, 418);

    auto *group = new QGroupBox(QStringLiteral("电阻值"), &window);
    group->setGeometry(320, 232, 233, 121);
    (new QLineEdit(group))->setGeometry(16, 48, 201, 32);

    window.show();
    return app.exec();
}
