// SPDX-License-Identifier: MIT
// The application object: the program's title, its windows and the event loop.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace platform {

class Form;

// Owns the windows from their creation until it goes. The first window created is the
// main window: Run shows it, and closing it ends the program even while other windows
// are shown; closing any other window only hides it. A QApplication must exist first.
class Application
{
public:
    // Draws every window in the layout's style, and shows Qt's own texts (the edit boxes'
    // menus, say) in the desktop's language, laid out left to right whatever the language,
    // as the layout is.
    Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;
    ~Application();

    // The caption of every message and error box. Deliberately not Qt's application
    // display name, which Qt would append to every window caption.
    static QString Title();
    static void SetTitle(const QString &title);

    // Builds a window of class T, points `reference` at it and keeps it hidden.
    template <class T> void CreateForm(T *&reference)
    {
        auto form = std::make_unique<T>();
        reference = form.get();
        Adopt(std::move(form));
    }

    // Before the QApplication is made: on a desktop that offers an X display, use it unless
    // the user chose a platform, since only there do windows stand where the layout puts
    // them (a Wayland compositor places windows itself).
    static void ChoosePlatform();

    // Shows the main window and runs the event loop until the main window closes.
    int Run();

    // The main window, while an application object holds one.
    static Form *MainForm();

private:
    void Adopt(std::unique_ptr<Form> form);

    std::vector<std::unique_ptr<Form>> forms_;
};

} // namespace platform
