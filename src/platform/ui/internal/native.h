// The Qt side of a Component.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/ui/control.h"

namespace zelmora {

struct NativeObject {
    std::unique_ptr<QObject> object;
};

template <typename QtClass, typename... Arguments>
NativeObject MakeNative(Arguments&&... arguments) {
    return {std::make_unique<QtClass>(std::forward<Arguments>(arguments)...)};
}

template <typename QtClass>
QtClass& As(const Component& component) {
    return static_cast<QtClass&>(*component.Native().object);
}

// The window that a new dialog belongs over, if one is showing.
QWidget* DialogOwner();

}  // namespace zelmora
