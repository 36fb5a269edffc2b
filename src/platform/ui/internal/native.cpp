#include "platform/ui/internal/native.h"

#include <QApplication>

namespace zelmora {

// Not the active window: there is none for a moment after each dialog closes.
QWidget* DialogOwner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window) return window;
    }
    return nullptr;
}

}  // namespace zelmora
