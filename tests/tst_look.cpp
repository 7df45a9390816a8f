// SPDX-License-Identifier: MIT
// How the windows are drawn: the layout's fonts and colours as painted, readable in light
// and dark schemes and under another widget style, and context menus left as the
// desktop draws them. Runs as it is, under QT_STYLE_OVERRIDE and under a dark qt6ct.
#include "Dialogs.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QMenu>
#include <QStyleOptionComboBox>
#include <QTest>

#include <cmath>

namespace {

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor &colour)
{
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The box around the pixels of `colour`, or near it: the strokes of a text drawn in it.
QRect Ink(const QImage &image, const QColor &colour, int near = 0)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            if (std::abs(c.red() - colour.red()) <= near &&
                std::abs(c.green() - colour.green()) <= near &&
                std::abs(c.blue() - colour.blue()) <= near)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

bool Has(const QImage &image, const QColor &colour)
{
    return !Ink(image, colour).isNull();
}

QColor At(QWidget *widget, QPoint point)
{
    return QColor(widget->grab().toImage().pixel(point));
}

// The scheme's colours at the middle of the About window's hint line: its background is
// the darkest pixel there, its text the lightest.
std::pair<QColor, QColor> HintColours()
{
    const QImage image = Form2->grab().toImage();
    QColor darkest = Qt::white, lightest = Qt::black;
    for (int x = 8; x < 390; ++x)
        for (int y = 150; y < 170; ++y) {
            const QColor c(image.pixel(x, y));
            if (c.lightness() < darkest.lightness())
                darkest = c;
            if (c.lightness() > lightest.lightness())
                lightest = c;
        }
    return {darkest, lightest};
}

// Light text on dark windows in the desktop's scheme.
bool DesktopIsDark()
{
    const QPalette desktop = QApplication::palette();
    return desktop.color(QPalette::Window).lightness() <
           desktop.color(QPalette::WindowText).lightness();
}

QPalette DarkScheme()
{
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    return dark;
}

} // namespace

class LookTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { FailOnDroppedSetUp(); }

    // A wrong entry in the table of fonts and colours shows here: each text is painted in
    // its colour, its strokes as tall as its pixel size allows.
    void textsAsPainted_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QColor>("colour");
        const QColor blue(0, 0, 255), white(255, 255, 255), fuchsia(255, 0, 255);
        QTest::newRow("heading") << "Label6" << 32 << blue;
        QTest::newRow("first caption") << "Label1" << 13 << blue;
        QTest::newRow("third caption") << "Label3" << 13 << blue;
        QTest::newRow("chart caption") << "Label4" << 32 << blue;
        QTest::newRow("compute") << "Button1" << 24 << blue;
        QTest::newRow("result") << "Edit1" << 19 << blue;
        QTest::newRow("white swatch") << "Edit8" << 13 << fuchsia;
        QTest::newRow("credit") << "Form2.Label1" << 32 << white;
        QTest::newRow("hint") << "Form2.Label2" << 13 << white;
    }

    void textsAsPainted()
    {
        QFETCH(QString, control);
        QFETCH(int, pixels);
        QFETCH(QColor, colour);
        Windows windows;
        Form1->Edit1->setText(QStringLiteral("电阻 4700"));
        Form1->Button1->setEnabled(true);
        QWidget *widget = control.startsWith(QLatin1String("Form2."))
                              ? Form2->findChild<QWidget *>(control.mid(6))
                              : Form1->findChild<QWidget *>(control);
        QVERIFY(widget);
        if (widget->window() == Form2) {
            Form2->show();
            QVERIFY(QTest::qWaitForWindowExposed(Form2));
        }
        // Thin strokes blend into their background; the core of each stays near its colour.
        const QRect ink = Ink(widget->grab().toImage(), colour, 64);
        QVERIFY2(!ink.isNull(), "no text in its colour");
        // Chinese characters fill most of their height; a neighbouring size would not fit.
        QVERIFY2(ink.height() >= pixels * 85 / 100 && ink.height() <= pixels + 1,
                 qPrintable(QStringLiteral("strokes %1 px high").arg(ink.height())));
    }

    // A platform theme may set the desktop's font after start; the layout's fonts stay.
    void fontsStayWhenTheDesktopFontChanges()
    {
        Windows windows;
        const QFont before = QApplication::font();
        QFont large = before;
        large.setPixelSize(30);
        QApplication::setFont(large);
        const QRect caption = Ink(Form1->Label1->grab().toImage(), QColor(0, 0, 255), 64);
        const QRect swatch = Ink(Form1->Edit8->grab().toImage(), QColor(255, 0, 255), 64);
        QApplication::setFont(before);
        QVERIFY2(caption.height() <= 14, qPrintable(QString::number(caption.height())));
        QVERIFY2(swatch.height() <= 14, qPrintable(QString::number(swatch.height())));
    }

    // The window, the chart's panel and the result group on the window colour of the
    // scheme; the hint and credit white on the About window's dark background.
    void readableInEveryScheme()
    {
        Windows windows;
        const bool desktopIsDark = DesktopIsDark();
        if (qEnvironmentVariableIsSet("LOOK_EXPECT_DARK"))
            QVERIFY2(desktopIsDark, "the desktop's dark scheme did not load");
        if (!desktopIsDark)
            QApplication::setPalette(DarkScheme());
        Form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));

        const QColor window = At(Form1, {10, 10});
        QVERIFY2(window.lightness() > 200, qPrintable(window.name()));
        const QImage heading = Form1->Label6->grab().toImage();
        QVERIFY(Has(heading, QColor(0, 0, 255)));
        QVERIFY(Contrast(QColor(0, 0, 255), QColor(heading.pixel(1, 1))) >= 4.5);
        QVERIFY(Contrast(QColor(0, 0, 255), window) >= 4.5);
        QCOMPARE(At(Form1->Edit8, {8, 12}), QColor(Qt::white));
        const QImage result = Form1->Edit1->grab().toImage();
        QVERIFY(Contrast(QColor(0, 0, 255), QColor(result.pixel(8, 16))) >= 4.5);

        const auto [background, text] = HintColours();
        QVERIFY2(background.lightness() < 60, qPrintable(background.name()));
        QCOMPARE(text, QColor(Qt::white));
        QVERIFY(Contrast(background, text) >= 4.5);

        // The desktop's own look stays on what the program does not lay out.
        ModalBoxes boxes([] {
            auto *box = QApplication::activeModalWidget();
            return QColor(box->grab().toImage().pixel(2, 2)).name();
        });
        platform::ShowMessage(QStringLiteral("请输入色环电阻对应的颜色值"));
        QCOMPARE(boxes.seen.size(), 1u);
        QCOMPARE(boxes.seen[0].whileUp, QApplication::palette().color(QPalette::Window).name());
        if (!desktopIsDark)
            QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // While the scheme is light its system colours show as they change.
    void followsALightSchemeAsItChanges()
    {
        Windows windows;
        const QPalette before = QApplication::palette();
        if (DesktopIsDark())
            QSKIP("the desktop's scheme is dark");
        QPalette light = QApplication::style()->standardPalette();
        light.setColor(QPalette::Window, QColor(0xdd, 0xe6, 0xee));
        light.setColor(QPalette::Base, QColor(0xfa, 0xf8, 0xf0));
        light.setColor(QPalette::ButtonText, QColor(0x20, 0x10, 0x40));
        QApplication::setPalette(light);
        Form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QCOMPARE(At(Form1, {10, 10}), QColor(0xdd, 0xe6, 0xee));
        QCOMPARE(At(Form1->Edit8, {8, 12}), QColor(0xfa, 0xf8, 0xf0));
        QCOMPARE(HintColours().first, QColor(0x20, 0x10, 0x40));
        // Dark, then light again: the dark look does not stick.
        QApplication::setPalette(DarkScheme());
        QCOMPARE(At(Form1->Edit8, {8, 12}), QColor(Qt::white));
        QApplication::setPalette(light);
        QCOMPARE(At(Form1, {10, 10}), QColor(0xdd, 0xe6, 0xee));
        QApplication::setPalette(before);
    }

    // Whatever style the desktop asks for, each list shows its whole colour name.
    void listsShowWholeNames()
    {
        Windows windows;
        for (QComboBox *list : {Form1->ComboBox1, Form1->ComboBox2, Form1->ComboBox3}) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            for (int index = 0; index < list->count(); ++index) {
                list->setCurrentIndex(index);
                const QString name = list->itemData(index, Qt::AccessibleTextRole).toString();
                const int width = QFontMetrics(list->font()).horizontalAdvance(name);
                const QImage image = list->grab().toImage();
                // The text's last dark column, inside the field.
                int right = -1;
                for (int x = field.left(); x <= field.right() && x < image.width(); ++x)
                    for (int y = field.top(); y <= field.bottom(); ++y)
                        if (QColor(image.pixel(x, y)).lightness() < 96)
                            right = x;
                QVERIFY2(right - field.left() >= width * 9 / 10,
                         qPrintable(QStringLiteral("%1 of %2: %3 px of %4 shown")
                                        .arg(list->objectName(), name)
                                        .arg(right - field.left())
                                        .arg(width)));
            }
        }
    }

    // A box's right-click menu is the desktop's menu, drawn exactly as a plain edit box's:
    // none of the box's colours or its font reach it.
    void contextMenusArePlain_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("brown swatch") << "Edit2";
        QTest::newRow("white swatch") << "Edit8";
        QTest::newRow("result") << "Edit1";
    }

    void contextMenusArePlain()
    {
        QFETCH(QString, box);
        Windows windows;
        auto *edit = Form1->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        QMenu *menu = ContextMenu(edit);
        QVERIFY(menu);
        QCOMPARE(menu->font(), QApplication::font(menu));
        const QImage image = menu->grab().toImage();
        menu->close();

        QLineEdit plain(edit->text());
        plain.setReadOnly(edit->isReadOnly());
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QMenu *plainMenu = ContextMenu(&plain);
        QVERIFY(plainMenu);
        const QImage expected = plainMenu->grab().toImage();
        plainMenu->close();
        QCOMPARE(image, expected);
    }
};

QTEST_MAIN(LookTest)
#include "tst_look.moc"
