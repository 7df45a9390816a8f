#include "Application.h"

#include "Form.h"
#include "Look.h"
#include "SelectionList.h"

#include <QAccessible>
#include <QApplication>

namespace platform {

namespace {
QString &StoredTitle()
{
    static QString title;
    return title;
}
} // namespace

Application::Application()
{
    // Before any window exists: the toolkit keeps the first interface it makes for a
    // control, and a window makes them as its layout is loaded.
    QAccessible::installFactory(SelectionListAccessibility);
    UseLayoutStyle();
}

Application::~Application()
{
    // Later windows may refer to earlier ones until the end, so they go first.
    while (!forms_.empty())
        forms_.pop_back();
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
    forms_.push_back(std::move(form));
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
