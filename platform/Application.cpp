// SPDX-License-Identifier: MIT
#include "Application.h"

#include "Form.h"
#include "Look.h"
#include "SelectionList.h"
#include "WaylandScales.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace platform {

namespace {
QString &StoredTitle()
{
    static QString title;
    return title;
}

Form *&StoredMainForm()
{
    static Form *form = nullptr;
    return form;
}
} // namespace

Application::Application()
{
    // Before any window exists: the toolkit keeps the first interface it makes for a
    // control, and a window makes them as its layout is loaded.
    QAccessible::installFactory(SelectionListAccessibility);
    UseLayoutStyle();

    static bool translated = false;
    if (!translated) {
        translated = true;
        auto *qtTexts = new QTranslator(qApp);
        if (qtTexts->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTexts);
        // Set, not left to the translation: Arabic, Hebrew and Persian would mirror the
        // layout, and the lists would then show the codes instead of the colour names.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
}

Platform ChoosePlatformFor(const Session &session)
{
    if (session.platformChosen || !session.xDisplay)
        return Platform::AsQtChooses;
    if (!session.wayland || !session.waylandPluginInstalled())
        return Platform::X11;
    const std::optional<std::vector<int>> scales = session.outputScales();
    if (scales && std::any_of(scales->begin(), scales->end(), [](int scale) { return scale > 1; }))
        return Platform::Wayland;
    return Platform::X11;
}

namespace {

// Whether Qt can load a Wayland platform plugin: in its plugin folder, or in one that
// QT_PLUGIN_PATH adds. Its file name has changed between releases (libqwayland-generic.so,
// libqwayland.so); each starts so.
bool WaylandPluginInstalled()
{
    QStringList folders = QString::fromLocal8Bit(qgetenv("QT_PLUGIN_PATH"))
                              .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString &folder : folders)
        if (!QDir(folder + QStringLiteral("/platforms"))
                 .entryList({QStringLiteral("libqwayland*.so")}, QDir::Files)
                 .isEmpty())
            return true;
    return false;
}

} // namespace

void Application::ChoosePlatform()
{
    Session session;
    session.platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    session.wayland =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    session.xDisplay = !qEnvironmentVariableIsEmpty("DISPLAY");
    session.waylandPluginInstalled = WaylandPluginInstalled;
    session.outputScales = WaylandOutputScales;
    switch (ChoosePlatformFor(session)) {
    case Platform::AsQtChooses:
        break;
    case Platform::X11:
        qputenv("QT_QPA_PLATFORM", "xcb");
        break;
    case Platform::Wayland:
        qputenv("QT_QPA_PLATFORM", "wayland");
        break;
    }
}

Application::~Application()
{
    // Later windows may refer to earlier ones until the end, so they go first.
    while (!forms_.empty())
        forms_.pop_back();
    StoredMainForm() = nullptr;
}

QString Application::Title()
{
    return StoredTitle();
}

void Application::SetTitle(const QString &title)
{
    StoredTitle() = title;
}

void Application::Adopt(std::unique_ptr<Form> form)
{
    if (forms_.empty())
        StoredMainForm() = form.get();
    forms_.push_back(std::move(form));
}

Form *Application::MainForm()
{
    return StoredMainForm();
}

int Application::Run()
{
    if (forms_.empty())
        return 0;
    Form *mainForm = forms_.front().get();
    // Only the main window decides when the program ends; Qt's own rule would keep it
    // running while the About window is still up.
    QApplication::setQuitOnLastWindowClosed(false);
    const auto connection =
        QObject::connect(mainForm, &Form::Closed, qApp, &QCoreApplication::quit);
    mainForm->show();
    const int code = QApplication::exec();
    QObject::disconnect(connection);
    return code;
}

} // namespace platform
