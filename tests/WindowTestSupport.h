// SPDX-License-Identifier: MIT
// What the window tests share: the two windows as the program builds them, a user's
// way of choosing from a list, and an eye on the modal boxes the program shows.
#pragma once

#include "Application.h"
#include "Timer.h"

#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QImage;
class QLineEdit;
class QMenu;

// The application title the program sets at start-up and captions its message boxes with.
extern const QString ProgramTitle;

// Makes the running test fail on the warnings with which Qt drops a connection to a
// missing signal or slot, and with which the windows report a control their table of
// looks names but their layout lacks. Call it from each test class's init().
void FailOnDroppedSetUp();

// While it lives, no timer can be started, as on a system out of timers.
struct NoTimersToBeHad
{
    NoTimersToBeHad();
    ~NoTimersToBeHad();
};

// Builds Form1 and Form2 through the application object, as start-up does, and shows
// the calculator window.
class Windows
{
public:
    Windows();
    ~Windows();
    platform::Application &application() { return *application_; }

private:
    std::unique_ptr<platform::Application> application_;
};

// The band list `n`: 1, 2 or 3, as the lists are numbered.
QComboBox *BandList(int n);

// Chooses the count of bands, 3 to 6, with a click on its button; true once the window
// shows that count's bands.
bool ChooseBandCount(int count);

// A control by its name in the layout: one of the calculator's, or, written "Form2.Label1",
// one of the About window's. Null when there is none.
QWidget *Control(const QString &name);

// Shows the About window, as its own handlers would leave it, and waits until it is on
// the screen; false if it never got there.
bool ShowAbout();

// The rightmost column of `area` with a text-dark pixel in it, or -1: where the drawn text
// ends.
int TextRight(const QImage &image, QRect area);

// While it lives, an event loop that runs for more than ten seconds is ended with the
// code 99, so that a loop that would never end fails its test instead of hanging it.
class EndsALoopThatHangs
{
public:
    EndsALoopThatHangs();

private:
    QTimer timer_;
};

// What the window shows of `widget` as last painted, read from the window's backing store
// in device pixels (its device pixel ratio set), without painting it afresh as grab() does:
// a part left unpainted after a change still shows what it showed before. Null where the
// platform keeps no image of the window.
QImage OnScreen(const QWidget *widget);

// Picks the item at `index` from the list's drop-down with the mouse; true when the
// drop-down opened, closed again and the item is chosen.
bool ChooseWithMouse(QComboBox *list, int index);

// Opens the box's context menu as a right click does and returns it, shown, or nothing.
QMenu *ContextMenu(QLineEdit *box);

// Types `text` into `widget` as a keyboard and an input method would: a key for each
// ASCII character, and each other character (full-width, Chinese) as a key event that
// carries its text.
void TypeText(QWidget *widget, const QString &text);

// A left click at `position` in `widget`.
void Click(QWidget *widget, QPoint position);

struct SeenBox
{
    QString title;
    QString text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QPoint centre;   // of the box's frame, on the screen
    QString whileUp; // what `onShow` reported while the box was up
};

// Watches for modal message boxes while it lives, records each and presses its button.
class ModalBoxes : public QObject
{
public:
    explicit ModalBoxes(std::function<QString()> onShow = {});
    std::vector<SeenBox> seen;

private:
    QTimer poll_;
    std::function<QString()> onShow_;
};
