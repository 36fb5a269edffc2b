/*
 * Handles clicks on the sheets and a newly typed width. A pick fills the number and width boxes
 * and enlarges the cell; ChangeWidth reads those boxes back later. It draws the new width into a
 * copy of the sheet and has SetView decode that, so a width enters the font the same way as a
 * picture.
 */
#include "sheet/cell_commands.h"

#include "platform/files/text.h"
#include "sheet/geometry.h"
#include "sheet/magnifier.h"
#include "sheet/typed_width.h"
#include "sheet/width_strip.h"

namespace zelmora {

void CellCommands::PickOnMainSheet(Point pixel) {
    if (view_.HasSet()) Pick(controls_.mainSheet, pixel, view_.StoredWidths());
}

void CellCommands::PickOnPreviewSheet(Point pixel) {
    if (view_.HasSet()) Pick(controls_.previewSheet, pixel, view_.PreviewWidths());
}

void CellCommands::Pick(const PictureBox& sheet, Point pixel, const ColumnCounts& widths) {
    const std::optional<int> cell = CellAt(pixel);
    if (!cell) return;
    controls_.cellNumber.SetText(std::to_string(*cell + 1));
    controls_.width.SetText(std::to_string(widths[*cell]));

    Surface& magnified = controls_.magnifiedView.Canvas();
    // MagnifyCell paints only the cell's own columns, so those of a wider cell picked before would
    // remain.
    magnified.Fill(kBackground);
    // On the preview too, the stored width decides how many columns are shown.
    MagnifyCell(magnified, sheet.Image(), *cell, view_.StoredWidths()[*cell]);
}

void CellCommands::ChangeWidth() {
    const std::optional<int> cellNumber = ParseInteger(controls_.cellNumber.Text());
    if (!cellNumber) return;
    const int cell = *cellNumber - 1;

    const std::optional<std::uint8_t> widthByte = ParseTypedWidth(controls_.width.Text());
    if (!widthByte) {
        controls_.width.SetText(std::to_string(view_.StoredWidths()[cell]));
        return;
    }
    // A copy, since CurrentSheet gives read-only access to the picture on the screen.
    Surface sheet = view_.CurrentSheet();
    DrawWidthBits(sheet, cell, *widthByte);
    view_.Decode(sheet);
    // Decoding empties the columns cut off by a smaller width, but their pixels stay on the sheet
    // until it is redrawn from the store.
    view_.ShowSet();
}

}  // namespace zelmora
