// SPDX-License-Identifier: MIT
#include "Application.h"

#include "Form.h"
#include "Look.h"
#include "SelectionList.h"

#include <QAccessible>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

void Application::ChoosePlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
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
