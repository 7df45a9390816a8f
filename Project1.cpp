// SPDX-License-Identifier: MIT
// 色环电阻计算器: reads a resistor's value from the colours of its first three bands.

#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char *argv[])
{
    platform::Application::ChoosePlatform();
    QApplication toolkit(argc, argv);
    QIcon icon;
    // Read as the PNGs they are: left to guess the format, Qt would load every image plugin.
    for (const char *size : {"16", "32", "48"})
        icon.addPixmap(QPixmap(
            QStringLiteral(":/icons/%1/resistor-calculator.png").arg(QLatin1String(size)), "PNG"));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
    QCoreApplication::setApplicationVersion(QStringLiteral(APP_VERSION));

    platform::Application Application;
    Application.SetTitle(QStringLiteral("电阻计算器"));
    Application.CreateForm(Form1);
    Application.CreateForm(Form2);
    return Application.Run();
}
