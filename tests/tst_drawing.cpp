// SPDX-License-Identifier: MIT
// The drawing of the resistor on band lists filled as the calculator fills them: what it
// paints, read from its pixels at every scale and on a dark window, and how a click, the
// wheel and the keys choose a band, always through that band's own list.
#include "BandLists.h"
#include "ColourCode.h"
#include "Look.h"
#include "ResistorDrawing.h"
#include "SelectionList.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using reading::Colour;
using reading::Role;
using Colours = std::vector<Colour>;

const QString Nbsp(QChar(0x00A0));
const QStringList BandNames{"第一色环", "第二色环", "第三色环", "第四色环", "第五色环", "第六色环"};

// The thirteen colours as people name them, to tell which one a painted pixel is.
struct Nominal
{
    Colour colour;
    QRgb rgb;
};
const Nominal Nominals[] = {
    {Colour::Black, qRgb(0, 0, 0)},      {Colour::Brown, qRgb(150, 75, 0)},
    {Colour::Red, qRgb(255, 0, 0)},      {Colour::Orange, qRgb(255, 165, 0)},
    {Colour::Yellow, qRgb(255, 255, 0)}, {Colour::Green, qRgb(0, 128, 0)},
    {Colour::Blue, qRgb(0, 0, 255)},     {Colour::Violet, qRgb(128, 0, 128)},
    {Colour::Grey, qRgb(128, 128, 128)}, {Colour::White, qRgb(255, 255, 255)},
    {Colour::Gold, qRgb(212, 175, 55)},  {Colour::Silver, qRgb(192, 192, 192)},
    {Colour::Pink, qRgb(255, 192, 203)},
};

// The distance between two colours weighted as the eye weighs red, green and blue.
double Distance(QRgb a, QRgb b)
{
    const double red = (qRed(a) + qRed(b)) / 2.0;
    const double dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return std::sqrt((2 + red / 256) * dr * dr + 4 * dg * dg + (2 + (255 - red) / 256) * db * db);
}

Colour Nearest(QRgb pixel)
{
    const Nominal *nearest = &Nominals[0];
    for (const Nominal &nominal : Nominals)
        if (Distance(pixel, nominal.rgb) < Distance(pixel, nearest->rgb))
            nearest = &nominal;
    return nearest->colour;
}

QString NameOf(Colour colour)
{
    return QString::fromUtf8(reading::MeaningOf(colour).name.data(),
                             int(reading::MeaningOf(colour).name.size()));
}

bool Differs(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
           std::abs(qBlue(a) - qBlue(b)) > 2;
}

QList<platform::SelectionItem> ItemsOf(const reading::BandItems &band)
{
    QList<platform::SelectionItem> items;
    for (std::string_view item : band)
        items.push_back({QString::fromUtf8(item.data(), int(item.size())),
                         QString::fromStdString(reading::BandName(item))});
    return items;
}

QList<platform::SelectionItem> ItemsOf(Role role)
{
    QList<platform::SelectionItem> items;
    for (const Colour colour : reading::ColoursOf(role, reading::MostBands)) {
        const QString text = QString::fromStdString(reading::ItemText(role, colour));
        items.push_back({text, text});
    }
    return items;
}

// A window's worth of band lists, filled as the calculator fills them (the first two and
// the three-band multiplier from their fixed items, the others from the colour code), and
// the drawing on them. It counts what reaches it of the keys and clicks the drawing passes
// on.
class Bench : public QWidget
{
public:
    explicit Bench(int count)
    {
        resize(400, 160);
        drawing = new ResistorDrawing(this);
        drawing->setGeometry(10, 10, 344, 44);
        std::vector<ResistorDrawing::DrawnBand> bands;
        int digits = 0;
        const std::vector<Role> roles = reading::RolesOf(count);
        for (std::size_t i = 0; i < roles.size(); ++i) {
            const Role role = roles[i];
            auto *list = new QComboBox(this);
            list->setGeometry(10 + 64 * int(i), 80, 60, 24);
            const bool fixed =
                (role == Role::Digit && digits < 2) || (role == Role::Multiplier && count == 3);
            const QList<platform::SelectionItem> items =
                !fixed ? ItemsOf(role)
                : role == Role::Digit
                    ? ItemsOf(digits == 0 ? reading::FirstBandItems : reading::SecondBandItems)
                    : ItemsOf(reading::MultiplierItems);
            if (role == Role::Digit)
                ++digits;
            platform::FillSelectionList(list, items);
            const std::vector<Colour> colours = reading::ColoursOf(role, count);
            std::vector<QString> names;
            for (int row = 0; row < list->count(); ++row)
                names.push_back(fixed ? items[row].shown : NameOf(colours[std::size_t(row)]));
            bands.push_back({list, BandNames[int(i)], role, colours, names});
            lists.push_back(list);
            activated.push_back(std::make_unique<QSignalSpy>(list, &QComboBox::activated));
        }
        drawing->SetBands(bands, count <= 4 ? ResistorDrawing::Body::CarbonFilm
                                            : ResistorDrawing::Body::MetalFilm);
    }

    // Chooses directly in the lists, as a click there would leave them.
    void Choose(const Colours &colours)
    {
        for (std::size_t i = 0; i < colours.size(); ++i)
            lists[i]->setCurrentIndex(reading::RowOf(reading::RolesOf(int(lists.size()))[i],
                                                     colours[i], int(lists.size()))
                                          .value_or(-1));
        for (auto &spy : activated)
            spy->clear();
    }

    // The lists `activated` was emitted on, and with which row.
    QList<QPair<int, int>> Activations() const
    {
        QList<QPair<int, int>> seen;
        for (std::size_t i = 0; i < activated.size(); ++i)
            for (const QList<QVariant> &signal : *activated[i])
                seen << qMakePair(int(i), signal.at(0).toInt());
        return seen;
    }

    bool ShowFocused()
    {
        show();
        activateWindow();
        if (!QTest::qWaitForWindowActive(this))
            return false;
        drawing->setFocus();
        return drawing->hasFocus();
    }

    ResistorDrawing *drawing;
    std::vector<QComboBox *> lists;
    std::vector<std::unique_ptr<QSignalSpy>> activated;
    int keysPassedOn = 0, pressesPassedOn = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() != Qt::Key_Control)
            ++keysPassedOn;
    }
    void mousePressEvent(QMouseEvent *) override { ++pressesPassedOn; }
};

// What the drawing paints, with the places it paints at.
struct Painted
{
    QImage image;
    DrawingGeometry geometry;
    int middle; // the row through the middle of the body
    QRgb body;  // the body's colour, read between the rounded left end and the first band
    double ratio;
};

Painted Paint(Bench &bench)
{
    Painted painted;
    painted.image = bench.drawing->grab().toImage();
    painted.ratio = painted.image.devicePixelRatio();
    painted.geometry = Geometry(reading::RolesOf(int(bench.lists.size())), painted.image.size());
    const QRect &body = painted.geometry.body;
    painted.middle = body.center().y();
    painted.body = painted.image.pixel((body.left() + painted.geometry.bands.front().left()) / 2,
                                       painted.middle);
    return painted;
}

// The bands as painted along the middle of the body: each run of pixels that are not the
// body's, as [first, last].
QList<QPair<int, int>> Runs(const Painted &painted)
{
    QList<QPair<int, int>> runs;
    const QRect &body = painted.geometry.body;
    const int inset = painted.geometry.line + 1;
    int start = -1;
    for (int x = body.left() + inset; x <= body.right() - inset; ++x) {
        const bool band = Differs(painted.image.pixel(x, painted.middle), painted.body);
        if (band && start < 0)
            start = x;
        if (!band && start >= 0) {
            runs << qMakePair(start, x - 1);
            start = -1;
        }
    }
    return runs;
}

} // namespace

class DrawingTest : public QObject
{
    Q_OBJECT

    // The logical point at the middle of band `band` of `bench`'s drawing.
    static QPoint BandCentre(Bench &bench, int band)
    {
        const qreal ratio = bench.drawing->devicePixelRatioF();
        const QSize device(qRound(bench.drawing->width() * ratio),
                           qRound(bench.drawing->height() * ratio));
        const QRect box =
            Geometry(reading::RolesOf(int(bench.lists.size())), device).bands[std::size_t(band)];
        return QPointF(box.center().x() / ratio, box.center().y() / ratio).toPoint();
    }

    // The logical left edge of band `band`.
    static int BandLeft(Bench &bench, int band)
    {
        const qreal ratio = bench.drawing->devicePixelRatioF();
        const QSize device(qRound(bench.drawing->width() * ratio),
                           qRound(bench.drawing->height() * ratio));
        return qRound(Geometry(reading::RolesOf(int(bench.lists.size())), device)
                          .bands[std::size_t(band)]
                          .left() /
                      ratio);
    }

    // A logical point over the body in the gap after band `band`.
    static QPoint GapAfter(Bench &bench, int band)
    {
        const qreal ratio = bench.drawing->devicePixelRatioF();
        const QSize device(qRound(bench.drawing->width() * ratio),
                           qRound(bench.drawing->height() * ratio));
        const DrawingGeometry geometry =
            Geometry(reading::RolesOf(int(bench.lists.size())), device);
        const QRect a = geometry.bands[std::size_t(band)],
                    b = geometry.bands[std::size_t(band) + 1];
        return QPointF((a.right() + b.left()) / 2.0 / ratio, a.center().y() / ratio).toPoint();
    }

private slots:
    void geometry_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("ratio");
        for (int count = reading::FewestBands; count <= reading::MostBands; ++count)
            for (const double ratio : {1.0, 1.5, 2.0})
                for (const QSize size : {QSize(344, 44), QSize(200, 30)})
                    QTest::addRow("%d bands, %dx%d at %.1fx", count, size.width(), size.height(),
                                  ratio)
                        << count << size << ratio;
    }
    // The places of the parts, at the window's size and at the smallest, at every scale.
    void geometry()
    {
        QFETCH(int, count);
        QFETCH(QSize, size);
        QFETCH(double, ratio);
        const std::vector<Role> roles = reading::RolesOf(count);
        const QSize device(qRound(size.width() * ratio), qRound(size.height() * ratio));
        const DrawingGeometry g = Geometry(roles, device);
        const QRect whole(QPoint(0, 0), device);
        QCOMPARE(g.bands.size(), roles.size());
        QVERIFY(whole.contains(g.body));
        // A lead from each edge of the widget to the body.
        QCOMPARE(g.leftLead.left(), 0);
        QCOMPARE(g.leftLead.right() + 1, g.body.left());
        QCOMPARE(g.rightLead.left(), g.body.right() + 1);
        QCOMPARE(g.rightLead.right(), device.width() - 1);
        QVERIFY(g.leftLead.height() < g.body.height() / 4);
        // The body shows beyond the outer bands, past its rounded ends.
        QVERIFY(g.bands.front().left() - g.body.left() > g.body.height() / 2);
        QVERIFY(g.body.right() - g.bands.back().right() > g.body.height() / 2);
        int widestValueGap = 0, narrowestValueGap = device.width();
        for (std::size_t i = 0; i < g.bands.size(); ++i) {
            QVERIFY(g.body.contains(g.bands[i]));
            QVERIFY2(g.bands[i].width() >= 6 * ratio,
                     qPrintable(QString::number(g.bands[i].width())));
            if (i > 0 && roles[i] != Role::Tolerance && roles[i] != Role::Coefficient) {
                const int gap = g.bands[i].left() - g.bands[i - 1].right() - 1;
                widestValueGap = std::max(widestValueGap, gap);
                narrowestValueGap = std::min(narrowestValueGap, gap);
            }
        }
        QVERIFY(narrowestValueGap > 3 * g.line); // room for the focus mark
        if (count == 3)
            QCOMPARE(narrowestValueGap, widestValueGap);
        for (std::size_t i = 1; i < g.bands.size(); ++i) {
            const int gap = g.bands[i].left() - g.bands[i - 1].right() - 1;
            if (roles[i] == Role::Tolerance)
                QVERIFY2(gap >= 2 * widestValueGap,
                         qPrintable(QStringLiteral("%1 against %2").arg(gap).arg(widestValueGap)));
            if (roles[i] == Role::Coefficient)
                QCOMPARE(gap, widestValueGap);
        }
    }

    void drawing_data()
    {
        QTest::addColumn<Colours>("colours");
        // Every colour at least once, on both bodies between them.
        QTest::newRow("3 bands") << Colours{Colour::Yellow, Colour::Violet, Colour::White};
        QTest::newRow("4 bands") << Colours{Colour::Red, Colour::Grey, Colour::Gold,
                                            Colour::Silver};
        QTest::newRow("5 bands") << Colours{Colour::Orange, Colour::Green, Colour::Blue,
                                            Colour::Pink, Colour::Brown};
        QTest::newRow("6 bands") << Colours{Colour::Violet, Colour::Black, Colour::Grey,
                                            Colour::Silver, Colour::Gold,  Colour::Black};
        QTest::newRow("6 bands, light on light blue")
            << Colours{Colour::White, Colour::Yellow, Colour::Orange,
                       Colour::Gold,  Colour::Silver, Colour::Grey};
    }
    // The bands as painted: each in its own colour, on whole pixels, the gaps between them
    // as a resistor has them, the body's colour at both ends.
    void drawing()
    {
        QFETCH(Colours, colours);
        const int count = int(colours.size());
        Bench bench(count);
        bench.Choose(colours);
        const Painted painted = Paint(bench);
        QCOMPARE(painted.ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
        QCOMPARE(painted.image.size(), bench.drawing->size() * painted.ratio);
        const DrawingGeometry &g = painted.geometry;

        // Carbon film is beige, metal film light blue, from one end to the other.
        const QRgb right =
            painted.image.pixel((g.bands.back().right() + g.body.right()) / 2, painted.middle);
        QCOMPARE(QColor(right), QColor(painted.body));
        if (count <= 4)
            QVERIFY2(qRed(painted.body) > qBlue(painted.body) + 40,
                     qPrintable(QColor(painted.body).name()));
        else
            QVERIFY2(qBlue(painted.body) > qRed(painted.body) + 40,
                     qPrintable(QColor(painted.body).name()));

        const QList<QPair<int, int>> runs = Runs(painted);
        QCOMPARE(runs.size(), count);
        std::vector<int> gaps;
        for (int i = 0; i < count; ++i) {
            const auto [first, last] = runs[i];
            // Whole device pixels: the band's edges are where its place says, not a blend.
            QCOMPARE(first, g.bands[std::size_t(i)].left());
            QCOMPARE(last, g.bands[std::size_t(i)].right());
            QVERIFY(last - first + 1 >= 6 * painted.ratio);
            if (i > 0)
                gaps.push_back(first - runs[i - 1].second - 1);
            const QRgb middle = painted.image.pixel((first + last) / 2, painted.middle);
            QVERIFY2(Nearest(middle) == colours[std::size_t(i)],
                     qPrintable(QStringLiteral("band %1 painted %2, nearest %3")
                                    .arg(i + 1)
                                    .arg(QColor(middle).name(), NameOf(Nearest(middle)))));
            // A band that would melt into the body has an edge that does not.
            if (platform::Contrast(middle, painted.body) < 1.5)
                QVERIFY2(platform::Contrast(painted.image.pixel(first, painted.middle),
                                            painted.body) >= 3,
                         qPrintable(QStringLiteral("band %1 has no outline").arg(i + 1)));
        }
        if (count == 3) {
            QCOMPARE(gaps[0], gaps[1]);
        } else {
            const int widest = std::max({gaps[0], gaps[1], count >= 5 ? gaps[2] : 0});
            const int tolerance = gaps[count >= 5 ? 3 : 2];
            QVERIFY2(tolerance >= 2 * widest,
                     qPrintable(QStringLiteral("%1 against %2").arg(tolerance).arg(widest)));
            if (count == 6)
                QCOMPARE(gaps[4], widest);
        }
    }

    // A band with nothing chosen is a dashed outline with the body showing through.
    void emptyBand()
    {
        Bench bench(4);
        bench.Choose({Colour::Brown, Colour::Black, Colour::Red, Colour::Gold});
        bench.lists[1]->setCurrentIndex(-1);
        const Painted painted = Paint(bench);
        const QRect band = painted.geometry.bands[1];
        QCOMPARE(QColor(painted.image.pixel(band.center())), QColor(painted.body));
        int dashes = 0, gaps = 0;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            const QRgb edge = painted.image.pixel(band.left(), y);
            if (platform::Contrast(edge, painted.body) >= 3)
                ++dashes;
            else if (!Differs(edge, painted.body))
                ++gaps;
        }
        QVERIFY2(dashes >= 2 && gaps >= 2,
                 qPrintable(QStringLiteral("%1 dashed, %2 open").arg(dashes).arg(gaps)));
        // The bands beside it are painted as ever.
        QCOMPARE(Nearest(painted.image.pixel(painted.geometry.bands[0].center())), Colour::Brown);
    }

    void outlines_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::newRow("light window") << QColor(239, 239, 239);
        QTest::newRow("dark window") << QColor(42, 42, 46);
    }
    // The body's outline reads on the body and the focus mark on what lies behind each part
    // of it, on a light window as on a dark one.
    void outlines()
    {
        QFETCH(QColor, window);
        Bench bench(5);
        bench.setPalette(QPalette(window));
        bench.Choose({Colour::Brown, Colour::Black, Colour::Black, Colour::Red, Colour::Brown});
        QVERIFY(bench.ShowFocused());
        QTest::keyClick(bench.drawing, Qt::Key_Right);
        const Painted painted = Paint(bench);
        const DrawingGeometry &g = painted.geometry;
        const QRgb behind = painted.image.pixel(0, 0);
        QCOMPARE(QColor(behind), window);
        const int end = (g.body.left() + g.bands[0].left()) / 2;
        QVERIFY(platform::Contrast(painted.image.pixel(end, g.body.top()), painted.body) >= 3);
        QVERIFY(platform::Contrast(painted.image.pixel(end, g.body.bottom()), painted.body) >= 3);
        // The mark is on the second band, the one the keys moved to.
        const QRect band = g.bands[1];
        for (const int y : {0, painted.image.height() - 1})
            QVERIFY2(platform::Contrast(painted.image.pixel(band.center().x(), y), behind) >= 3,
                     qPrintable(QColor(painted.image.pixel(band.center().x(), y)).name()));
        for (const int x : {band.left() - 2 * g.line, band.right() + 1 + g.line})
            QVERIFY2(platform::Contrast(painted.image.pixel(x, painted.middle), painted.body) >= 3,
                     qPrintable(QColor(painted.image.pixel(x, painted.middle)).name()));
        QCOMPARE(QColor(painted.image.pixel(g.bands[0].center().x(), 0)), window);
        // Without the focus there is no mark.
        bench.drawing->clearFocus();
        const Painted unfocused = Paint(bench);
        QCOMPARE(QColor(unfocused.image.pixel(band.center().x(), 0)), window);
    }

    void wheel_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("turns");
        QTest::addColumn<QList<int>>("rows"); // the rows chosen, in order
        // The multiplier of four bands: brown … white, black, gold, silver, pink.
        QTest::newRow("a notch down, the next row") << 0 << QList<int>{-120} << QList<int>{1};
        QTest::newRow("a notch up, the row before") << 3 << QList<int>{120} << QList<int>{2};
        QTest::newRow("two notches at once") << 0 << QList<int>{-240} << QList<int>{1, 2};
        QTest::newRow("small steps add up") << 4 << QList<int>{-40, -40, -39, -1} << QList<int>{5};
        QTest::newRow("small steps short of a notch")
            << 4 << QList<int>{-40, -40, 30} << QList<int>{};
        QTest::newRow("down at the last row") << 12 << QList<int>{-120} << QList<int>{};
        QTest::newRow("up at the first row") << 0 << QList<int>{120} << QList<int>{};
        QTest::newRow("no choice, down takes the first") << -1 << QList<int>{-120} << QList<int>{0};
        QTest::newRow("no choice, up leaves it") << -1 << QList<int>{120} << QList<int>{};
    }
    // The wheel over a band steps its list a row a notch, as over the list itself.
    void wheel()
    {
        QFETCH(int, start);
        QFETCH(QList<int>, turns);
        QFETCH(QList<int>, rows);
        Bench bench(4);
        bench.Choose({Colour::Brown, Colour::Black, Colour::Red, Colour::Gold});
        bench.lists[2]->setCurrentIndex(start);
        const QPoint at = BandCentre(bench, 2);
        for (const int turn : turns) {
            QWheelEvent event(at, bench.drawing->mapToGlobal(at), {}, QPoint(0, turn), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(bench.drawing, &event);
        }
        QList<QPair<int, int>> expected;
        for (const int row : rows)
            expected << qMakePair(2, row);
        QCOMPARE(bench.Activations(), expected);
        QCOMPARE(bench.lists[2]->currentIndex(), rows.isEmpty() ? start : rows.last());
    }

    // The wheel over the body between bands does nothing.
    void wheelOverAGap()
    {
        Bench bench(4);
        bench.Choose({Colour::Brown, Colour::Black, Colour::Red, Colour::Gold});
        const QPoint at = GapAfter(bench, 1);
        QWheelEvent event(at, bench.drawing->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bench.drawing, &event);
        QCOMPARE(bench.Activations(), (QList<QPair<int, int>>{}));
    }

    void click_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("highlighted");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<int>("chosen"); // -1: nothing chosen
        QTestEventList downReturn;
        downReturn.addKeyClick(Qt::Key_Down);
        downReturn.addKeyClick(Qt::Key_Return);
        QTestEventList escape;
        escape.addKeyClick(Qt::Key_Escape);
        QTest::newRow("first of three, Down Return") << 3 << 0 << 5 << "篮色 6" << downReturn << 6;
        QTest::newRow("multiplier, Down Return") << 5 << 3 << 10 << "金色 ×0.1" << downReturn << 11;
        QTest::newRow("multiplier in kilo, Escape")
            << 5 << 3 << 2 << "橙色 ×1" + Nbsp + "k" << escape << -1;
        QTest::newRow("tolerance, Escape") << 5 << 4 << 0 << "棕色 ±1" + Nbsp + "%" << escape << -1;
        QTest::newRow("coefficient, Down Return")
            << 6 << 5 << 1 << "红色 50" + Nbsp + "ppm/K" << downReturn << 2;
        QTest::newRow("no choice, Down Return takes the first")
            << 4 << 1 << -1 << QString() << downReturn << 0;
    }
    // A click on a band opens its colours beside it, the chosen one highlighted; the keys
    // choose there as in a list.
    void click()
    {
        QFETCH(int, count);
        QFETCH(int, band);
        QFETCH(int, start);
        QFETCH(QString, highlighted);
        QFETCH(QTestEventList, keys);
        QFETCH(int, chosen);
        Bench bench(count);
        QVERIFY(bench.ShowFocused());
        bench.lists[std::size_t(band)]->setCurrentIndex(start);
        QTest::mouseClick(bench.drawing, Qt::LeftButton, {}, BandCentre(bench, band));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCOMPARE(menu->actions().size(), bench.lists[std::size_t(band)]->count());
        QCOMPARE(menu->activeAction() ? menu->activeAction()->text() : QString(), highlighted);
        // Next to its band: just below it, under its left edge unless the screen's edge is
        // nearer.
        const QRect below(bench.drawing->mapFromGlobal(menu->geometry().topLeft()),
                          menu->geometry().size());
        QVERIFY2(below.top() >= bench.drawing->height() - 1 &&
                     below.top() <= bench.drawing->height() + 1 &&
                     below.left() <= BandLeft(bench, band) + 1 &&
                     below.right() >= BandLeft(bench, band),
                 qPrintable(QStringLiteral("%1,%2 %3 wide, the band at %4")
                                .arg(below.left())
                                .arg(below.top())
                                .arg(below.width())
                                .arg(BandLeft(bench, band))));
        // Each colour with its swatch.
        const QAction *last = menu->actions().last();
        const QImage swatch = last->icon().pixmap(16).toImage();
        const Colour lastColour =
            reading::ColoursOf(reading::RolesOf(count)[std::size_t(band)], count)
                .at(std::size_t(menu->actions().size() - 1));
        QCOMPARE(Nearest(swatch.pixel(swatch.rect().center())), lastColour);
        keys.simulate(menu);
        QTRY_VERIFY(!menu || !menu->isVisible());
        QList<QPair<int, int>> expected;
        if (chosen >= 0)
            expected << qMakePair(band, chosen);
        QCOMPARE(bench.Activations(), expected);
        QCOMPARE(bench.lists[std::size_t(band)]->currentIndex(), chosen >= 0 ? chosen : start);
    }

    // A click on the body between bands opens nothing, and is no click on the window.
    void clickOnAGap()
    {
        Bench bench(4);
        QVERIFY(bench.ShowFocused());
        QTest::mouseClick(bench.drawing, Qt::LeftButton, {}, GapAfter(bench, 2));
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(bench.pressesPassedOn, 0);
        QCOMPARE(bench.Activations(), (QList<QPair<int, int>>{}));
    }

    void keys_data()
    {
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<int>("band"); // the list chosen in, -1 for none
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("passedOn");
        // Six bands, starting brown, black, red, orange (×1 k), brown (±1 %), red (50 ppm/K),
        // the third band with nothing chosen: rows 0, 9, -1, 2, 0, 1.
        auto keys = [](std::initializer_list<Qt::Key> list,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTestEventList events;
            for (const Qt::Key key : list)
                events.addKeyClick(key, modifiers);
            return events;
        };
        QTest::newRow("Down, the first band's next row") << keys({Qt::Key_Down}) << 0 << 1 << 0;
        QTest::newRow("Right Up, the second band's row before")
            << keys({Qt::Key_Right, Qt::Key_Up}) << 1 << 8 << 0;
        QTest::newRow("Left at the first band stays there")
            << keys({Qt::Key_Left, Qt::Key_Down}) << 0 << 1 << 0;
        QTest::newRow("End Down, the coefficient")
            << keys({Qt::Key_End, Qt::Key_Down}) << 5 << 2 << 0;
        QTest::newRow("End Home Down, the first band")
            << keys({Qt::Key_End, Qt::Key_Home, Qt::Key_Down}) << 0 << 1 << 0;
        QTest::newRow("Down on no choice takes the first row")
            << keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) << 2 << 0 << 0;
        QTest::newRow("Up at the first row stays") << keys({Qt::Key_Up}) << -1 << 0 << 0;
        QTest::newRow("0 in the first band, black") << keys({Qt::Key_0}) << 0 << 9 << 0;
        QTest::newRow("5 in the multiplier, green")
            << keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_5}) << 3 << 4 << 0;
        QTestEventList keypad = keys({Qt::Key_Right, Qt::Key_Right});
        keypad.addKeyClick(Qt::Key_7, Qt::KeypadModifier);
        QTest::newRow("keypad 7 in the third band, violet") << keypad << 2 << 6 << 0;
        QTest::newRow("1 in the tolerance band goes on")
            << keys({Qt::Key_End, Qt::Key_Left, Qt::Key_1}) << -1 << 0 << 1;
        QTest::newRow("Ctrl+1 goes on") << keys({Qt::Key_1}, Qt::ControlModifier) << -1 << 0 << 1;
    }
    // Left and Right move between the bands, Up and Down step the band under the keys and a
    // digit picks its colour, each through that band's own list.
    void keys()
    {
        QFETCH(QTestEventList, keys);
        QFETCH(int, band);
        QFETCH(int, row);
        QFETCH(int, passedOn);
        Bench bench(6);
        bench.Choose({Colour::Brown, Colour::Black, Colour::Red, Colour::Orange, Colour::Brown,
                      Colour::Red});
        bench.lists[2]->setCurrentIndex(-1);
        QVERIFY(bench.ShowFocused());
        keys.simulate(bench.drawing);
        QList<QPair<int, int>> expected;
        if (band >= 0)
            expected << qMakePair(band, row);
        QCOMPARE(bench.Activations(), expected);
        if (band >= 0)
            QCOMPARE(bench.lists[std::size_t(band)]->currentIndex(), row);
        QCOMPARE(bench.keysPassedOn, passedOn);
    }

    // Space opens the choice of the band under the keys.
    void spaceOpensTheChoice()
    {
        Bench bench(4);
        bench.Choose({Colour::Brown, Colour::Black, Colour::Red, Colour::Gold});
        QVERIFY(bench.ShowFocused());
        QTest::keyClick(bench.drawing, Qt::Key_End);
        QTest::keyClick(bench.drawing, Qt::Key_Space);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->activeAction()->text(), "金色 ±5" + Nbsp + "%");
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    void toolTip_data()
    {
        QTest::addColumn<Colours>("colours");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("tip");
        const Colours three{Colour::Blue, Colour::Grey, Colour::White};
        const Colours six{Colour::Brown, Colour::Black, Colour::Black,
                          Colour::Red,   Colour::Brown, Colour::Red};
        QTest::newRow("blue as the first list of three writes it")
            << three << 0 << QStringLiteral("第一色环：篮色 6");
        QTest::newRow("white multiplier") << three << 2 << "第三色环：白色 ×1" + Nbsp + "G";
        QTest::newRow("red multiplier") << six << 3 << QStringLiteral("第四色环：红色 ×100");
        QTest::newRow("brown tolerance") << six << 4 << "第五色环：棕色 ±1" + Nbsp + "%";
        QTest::newRow("red coefficient") << six << 5 << "第六色环：红色 50" + Nbsp + "ppm/K";
        QTest::newRow("silver multiplier")
            << Colours{Colour::Red, Colour::Red, Colour::Silver, Colour::Gold} << 2
            << QStringLiteral("第三色环：银色 ×0.01");
        QTest::newRow("nothing chosen")
            << Colours{Colour::Red, Colour::Pink, Colour::Silver, Colour::Gold} << 1
            << QStringLiteral("第二色环：未选");
        QTest::newRow("over a gap") << six << -1 << QString();
    }
    // Hovering a band names it and its colour's meaning, the colour named as its list shows it.
    void toolTip()
    {
        QFETCH(Colours, colours);
        QFETCH(int, band);
        QFETCH(QString, tip);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        Bench bench(int(colours.size()));
        bench.Choose(colours);
        QVERIFY(bench.ShowFocused());
        const QPoint at = band >= 0 ? BandCentre(bench, band) : GapAfter(bench, 0);
        QHelpEvent help(QEvent::ToolTip, at, bench.drawing->mapToGlobal(at));
        QApplication::sendEvent(bench.drawing, &help);
        if (tip.isEmpty()) {
            QTRY_VERIFY(!QToolTip::isVisible());
        } else {
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), tip);
        }
    }

    // A screen reader hears the drawing by its name, the bands in order as its description,
    // kept current, and each band as a part of it that the keys focus. (Qt tells a screen
    // reader nothing on its offscreen platform, so what it would be told of a change of
    // band is read here from the focused part it would ask for.)
    void accessibility()
    {
        Bench bench(5);
        bench.Choose({Colour::Brown, Colour::Black, Colour::Black, Colour::Red, Colour::Brown});
        QAccessibleInterface *drawing = QAccessible::queryAccessibleInterface(bench.drawing);
        QVERIFY(drawing);
        QCOMPARE(drawing->text(QAccessible::Name), QStringLiteral("电阻图"));
        QCOMPARE(drawing->text(QAccessible::Description),
                 QStringLiteral("棕色、黑色、黑色、红色、棕色"));
        bench.lists[1]->setCurrentIndex(-1);
        QCOMPARE(drawing->text(QAccessible::Description),
                 QStringLiteral("棕色、未选、黑色、红色、棕色"));
        QCOMPARE(drawing->childCount(), 5);
        QCOMPARE(drawing->child(0)->text(QAccessible::Name), QStringLiteral("第一色环 棕色 1"));
        QCOMPARE(drawing->child(3)->text(QAccessible::Name), QStringLiteral("第四色环 红色 ×100"));
        QCOMPARE(drawing->child(3)->text(QAccessible::Value), QStringLiteral("红色 ×100"));
        QCOMPARE(drawing->child(1)->text(QAccessible::Value), QStringLiteral("未选"));

        QVERIFY(bench.ShowFocused());
        QCOMPARE(drawing->focusChild(), drawing->child(0));
        QTest::keyClick(bench.drawing, Qt::Key_Right);
        QTest::keyClick(bench.drawing, Qt::Key_Right);
        QVERIFY(drawing->child(2)->state().focused);
        QVERIFY(!drawing->child(0)->state().focused);
        QCOMPARE(drawing->focusChild(), drawing->child(2));
        // Fewer bands, fewer parts.
        Bench four(4);
        QCOMPARE(QAccessible::queryAccessibleInterface(four.drawing)->childCount(), 4);
    }
};

QTEST_MAIN(DrawingTest)
#include "tst_drawing.moc"
