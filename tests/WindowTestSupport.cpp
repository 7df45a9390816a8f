// SPDX-License-Identifier: MIT
#include "WindowTestSupport.h"

#include "Unit1.h"
#include "Unit2.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

const QString ProgramTitle = QStringLiteral("电阻计算器");

Windows::Windows() : application_(std::make_unique<platform::Application>())
{
    // Short, so that choosing from a drop-down by mouse does not have to wait long.
    QApplication::setDoubleClickInterval(20);
    platform::Application::SetTitle(ProgramTitle);
    application_->CreateForm(Form1);
    application_->CreateForm(Form2);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1))
        qFatal("the calculator window did not show");
}

Windows::~Windows()
{
    application_.reset();
    Form1 = nullptr;
    Form2 = nullptr;
}

void FailOnDroppedSetUp()
{
    QTest::failOnWarning(QRegularExpression(
        QStringLiteral("QObject::connect|No such (signal|slot)|layout has no control|No look")));
}

NoTimersToBeHad::NoTimersToBeHad()
{
    platform::Timer::FailStartsForTesting(true);
}

NoTimersToBeHad::~NoTimersToBeHad()
{
    platform::Timer::FailStartsForTesting(false);
}

QComboBox *BandList(int n)
{
    return n == 1 ? Form1->ComboBox1 : n == 2 ? Form1->ComboBox2 : Form1->ComboBox3;
}

bool ChooseBandCount(int count)
{
    QRadioButton *const buttons[] = {Form1->RadioButton1, Form1->RadioButton2, Form1->RadioButton3,
                                     Form1->RadioButton4};
    if (count < 3 || count > 6)
        return false;
    QRadioButton *button = buttons[count - 3];
    QTest::mouseClick(button, Qt::LeftButton);
    return button->isChecked();
}

QWidget *Control(const QString &name)
{
    const QLatin1String about("Form2.");
    if (name.startsWith(about))
        return Form2->findChild<QWidget *>(name.mid(about.size()));
    return Form1->findChild<QWidget *>(name);
}

bool ShowAbout()
{
    Form2->show();
    return QTest::qWaitForWindowExposed(Form2);
}

int TextRight(const QImage &image, QRect area)
{
    area &= image.rect();
    for (int x = area.right(); x >= area.left(); --x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (QColor(image.pixel(x, y)).lightness() < 96)
                return x;
    return -1;
}

EndsALoopThatHangs::EndsALoopThatHangs()
{
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    timer_.start(10000);
}

QImage OnScreen(const QWidget *widget)
{
    QBackingStore *store = widget->window()->backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    const auto *window = static_cast<const QImage *>(device);
    const qreal ratio = window->devicePixelRatio();
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    QImage shown = window->copy(
        QRect(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)),
              QSize(qRound(widget->width() * ratio), qRound(widget->height() * ratio))));
    shown.setDevicePixelRatio(ratio);
    return shown;
}

bool ChooseWithMouse(QComboBox *list, int index)
{
    list->showPopup();
    QAbstractItemView *view = list->view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        return false;
    // A drop-down ignores releases for a double-click interval after it opens, so that
    // the click that opened it does not also choose.
    QTest::qWait(QApplication::doubleClickInterval() + 1);
    view->scrollTo(view->model()->index(index, 0));
    const QRect item = view->visualRect(view->model()->index(index, 0));
    // Items are wider than the drop-down; their names stand at the left.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, {item.left() + 8, item.center().y()});
    return QTest::qWaitFor([&] { return !view->window()->isVisible(); }) &&
           list->currentIndex() == index;
}

QMenu *ContextMenu(QLineEdit *box)
{
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &click);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu && !QTest::qWaitForWindowExposed(menu))
        return nullptr;
    return menu;
}

void TypeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void Click(QWidget *widget, QPoint position)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, position);
}

ModalBoxes::ModalBoxes(std::function<QString()> onShow) : onShow_(std::move(onShow))
{
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, this, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        SeenBox s;
        s.title = box->windowTitle();
        s.text = box->text();
        s.icon = box->icon();
        s.format = box->textFormat();
        s.centre = box->frameGeometry().center();
        for (QAbstractButton *button : box->buttons())
            s.buttons << button->text();
        if (onShow_)
            s.whileUp = onShow_();
        seen.push_back(s);
        box->buttons().first()->click();
    });
    poll_.start();
}
