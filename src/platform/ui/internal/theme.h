// The program's look. Places and sizes are fixed and tight, so nothing is taken from the desktop.
#pragma once

#include <QFont>
#include <QWidget>

namespace zelmora {

// Sets the style, colours and font of the whole application.
void ApplyTheme();

// The font of the controls in a window; menus and dialogs have room for a larger one.
QFont ControlFont();

// For the controls that Qt's own style does not draw well in so little room.
void UseCompactStyle(QWidget& widget);

}  // namespace zelmora
