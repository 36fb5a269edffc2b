// The plain controls. Lists and pictures have headers of their own.
#pragma once

#include <string>

#include "platform/graphics/installed_fonts.h"
#include "platform/ui/control.h"
#include "platform/ui/events.h"

namespace zelmora {

class Frame : public Control {
public:
    Frame(Component& container, const char* name, Place place, const char* caption);
};

class Label : public Control {
public:
    Label(Component& container, const char* name, Place place, const char* caption);
};

// A label that shows off a font, with the faces that a TextPrinter would take for it.
class SampleLabel : public Control {
public:
    SampleLabel(Component& container, const char* name, Place place, const char* caption);

    const FontRequest& Font() const { return font_; }
    void SetFont(const FontRequest& font);

private:
    FontRequest font_;
};

class Button : public Control {
public:
    Button(Component& container, const char* name, Place place, const char* caption);

    void OnClick(Handler handler);
};

class CheckBox : public Control {
public:
    CheckBox(Component& container, const char* name, Place place, const char* caption,
             bool checked);

    // The window's font stands in where the family is not installed.
    void PreferFamily(const char* family);

    bool IsChecked() const;
    void SetChecked(bool checked);
};

class TextBox : public Control {
public:
    enum Access { kReadOnly, kEditable };

    TextBox(Component& container, const char* name, Place place, Access access = kReadOnly);

    std::string Text() const;
    void SetText(const std::string& text);
};

// Upright, and empty until it is given a value.
class ProgressBar : public Control {
public:
    ProgressBar(Component& container, const char* name, Place place);

    void SetRange(int minimum, int maximum);
    void SetValue(int value);
};

}  // namespace zelmora
