// Top-level windows and their menus. Windows open at the centre of the screen.
#pragma once

#include <span>

#include "platform/graphics/surface.h"
#include "platform/ui/control.h"
#include "platform/ui/events.h"

namespace zelmora {

// One picture in several sizes, for every window of the program.
void SetWindowIcon(std::span<const Surface> sizes);

// Cannot be resized. The program ends when it closes.
class MainWindow : public Component {
public:
    MainWindow(const char* name, const char* caption, Size clientArea);

    void Show();
    void Close();

    // Runs as the window closes, whoever closes it.
    void OnUnload(Handler handler);
};

// Can be resized. Only the program hides it: the close box and the Escape key do nothing.
class ModalWindow : public Component {
public:
    ModalWindow(const char* name, const char* caption, Size clientArea);

    // Returns when the window has been hidden.
    void ShowModal();
    void Hide();
};

class Menu : public Component {
public:
    Menu(MainWindow& window, const char* name, const char* caption);
};

class MenuItem : public Component {
public:
    // "&" marks the access key, and the caption "-" makes a separator line.
    MenuItem(Menu& menu, const char* name, const char* caption);

    void OnClick(Handler handler);
};

}  // namespace zelmora
