// The selection window, in which the user marks the cells that the generator may redraw.
#pragma once

#include "generator/generation.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/window.h"

namespace zelmora {

class Form2 {
public:
    Form2();

    // Shows the sheet's cells with their frames, and returns when the user has clicked "OK".
    void Show(const Surface& sheet);
    void Unload() { window_.Hide(); }

    const ApplyFlags& Flags() const { return Check1; }

private:
    void SetFlags(ApplyFlags flags);
    void ToggleCellAt(Point pixel);
    void MarkCell(int cell, bool flag);
    void MarkAllCells();

    ApplyFlags Check1 = ApplyFlags().set();

    // clang-format off
    ModalWindow window_{"Form2", "CheckBox", {368, 308}};
    PictureBox Picture1{window_, "Picture1(0)", {  8,   8, 292, 292}};
    Button     Command1{window_, "Command1",    {312,   8,  49,  17}, "全反映"};
    Button     Command2{window_, "Command2",    {312,  32,  49,  17}, "全解除"};
    Button     Command3{window_, "Command3",    {312,  56,  49,  17}, "反転"};
    Label      Label1  {window_, "Label1",      {312,  80,  49,  17}, "青-反映"};
    Label      Label2  {window_, "Label2",      {312,  96,  57,  17}, "赤-無反映"};
    Button     Command4{window_, "Command4",    {312, 280,  49,  17}, "OK"};
    // clang-format on
};

}  // namespace zelmora
