// A control that shows a surface, unsmoothed at any screen scale.
#pragma once

#include <functional>

#include "platform/graphics/surface.h"
#include "platform/ui/control.h"

namespace zelmora {

class PictureBox : public Control {
public:
    // The value is the border's width. The surface fills the rest of the control.
    enum Border { kNoBorder = 0, kSunkenBorder = 2 };

    PictureBox(Component& container, const char* name, Place place, Border border = kSunkenBorder);

    const Surface& Image() const;

    // For drawing. The screen follows when events are next handled.
    Surface& Canvas();

    // The handler gets the clicked pixel in drawing coordinates. The border takes no clicks.
    void OnClick(std::function<void(Point)> handler);
};

}  // namespace zelmora
