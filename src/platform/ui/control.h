// What windows, controls and menus have in common: each owns one named object of the toolkit.
#pragma once

#include <memory>

namespace zelmora {

struct NativeObject;

// In pixels; x and y count from 0 at the container's top-left corner.
struct Place {
    int x;
    int y;
    int width;
    int height;
};

// A component must not outlive the one that it was put into; declare it after that one.
class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Of use inside the platform layer only.
    const NativeObject& Native() const { return *native_; }

protected:
    Component(NativeObject native, const char* name);
    ~Component();

private:
    std::unique_ptr<NativeObject> native_;
};

class Control : public Component {
public:
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);

protected:
    // `container` is a window or a Frame.
    Control(NativeObject widget, Component& container, const char* name, Place place);

private:
    bool hadFocus_ = false;
};

}  // namespace zelmora
