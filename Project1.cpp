// SPDX-License-Identifier: MIT
// 色环电阻计算器: reads a resistor's value from the colours of its first three bands.

#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QIcon>

namespace {

// The program's icon, at the sizes window managers show.
QIcon ProgramIcon()
{
    QIcon icon;
    for (const char *size : {"16", "32", "48"})
        icon.addFile(QStringLiteral(":/icons/%1/resistor-calculator.png").arg(QLatin1String(size)));
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    platform::Application::ChoosePlatform();
    QApplication toolkit(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
    QCoreApplication::setApplicationVersion(QStringLiteral(APP_VERSION));

    platform::Application Application;
    Application.SetTitle(QStringLiteral("电阻计算器"));
    Application.CreateForm(Form1);
    Application.CreateForm(Form2);
    // The window manager takes the icon just as well a moment after the calculator's first
    // paint, which then need not wait for Qt's image plugins to read it.
    QObject::connect(
        Form1, &platform::Form::FirstPainted, &toolkit,
        [] { QApplication::setWindowIcon(ProgramIcon()); }, Qt::QueuedConnection);
    return Application.Run();
}
