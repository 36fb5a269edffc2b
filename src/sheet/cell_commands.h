// Picking a cell on a sheet, and changing the picked cell's width.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "sheet/set_view.h"

namespace zelmora {

class CellCommands {
public:
    struct Controls {
        TextBox& cellNumber;  // Counts from 1. The only record of the pick.
        TextBox& width;
        const PictureBox& mainSheet;
        PictureBox& magnifiedView;
        const PictureBox& previewSheet;
    };

    CellCommands(Controls controls, SetView& view) : controls_(controls), view_(view) {}

    void PickOnMainSheet(Point pixel);
    void PickOnPreviewSheet(Point pixel);

    // Acts on the current set, wherever and whenever the cell was picked.
    void ChangeWidth();

private:
    void Pick(const PictureBox& sheet, Point pixel, const ColumnCounts& widths);

    Controls controls_;
    SetView& view_;
};

}  // namespace zelmora
