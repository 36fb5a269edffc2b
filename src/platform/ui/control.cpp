#include "platform/ui/control.h"

#include <QMainWindow>

#include "platform/ui/internal/native.h"

namespace zelmora {
namespace {

QWidget* ClientArea(const Component& container) {
    QWidget* widget = &As<QWidget>(container);
    const auto* window = qobject_cast<QMainWindow*>(widget);
    return window ? window->centralWidget() : widget;
}

}  // namespace

Component::Component(NativeObject native, const char* name)
    : native_(std::make_unique<NativeObject>(std::move(native))) {
    native_->object->setObjectName(name);
}

Component::~Component() {
    // The handlers, and what they refer to, are gone by now.
    native_->object->blockSignals(true);
}

Control::Control(NativeObject widget, Component& container, const char* name, Place place)
    : Component(std::move(widget), name) {
    As<QWidget>(*this).setParent(ClientArea(container));
    As<QWidget>(*this).setGeometry(place.x, place.y, place.width, place.height);
}

void Control::SetVisible(bool visible) {
    As<QWidget>(*this).setVisible(visible);
}

// Qt moves the focus off a disabled widget; the keyboard user expects to find it where it was.
void Control::SetEnabled(bool enabled) {
    QWidget& widget = As<QWidget>(*this);
    if (!enabled) hadFocus_ = widget.window()->focusWidget() == &widget;
    widget.setEnabled(enabled);
    if (enabled && hadFocus_) widget.setFocus();
}

}  // namespace zelmora
