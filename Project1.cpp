// SPDX-License-Identifier: MIT
// 色环电阻计算器: reads a resistor's value from the colours of its first three bands.

#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    platform::Application::ChoosePlatform();
    QApplication toolkit(argc, argv);
    QIcon icon;
    for (const char *size : {"16", "32", "48"})
        icon.addFile(QStringLiteral(":/icons/%1/resistor-calculator.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
    QCoreApplication::setApplicationVersion(QStringLiteral(APP_VERSION));

    platform::Application Application;
    Application.SetTitle(QStringLiteral("电阻计算器"));
    Application.CreateForm(Form1);
    Application.CreateForm(Form2);
    return Application.Run();
}
