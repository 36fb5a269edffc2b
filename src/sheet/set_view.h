// The current set and the three pictures that show it.
//
// Every change of the font is a picture decoded into the current set, and decoding the wrong
// picture wipes out 256 glyphs. So this class alone decodes, and it knows what each sheet shows.
#pragma once

#include <functional>

#include "platform/ui/controls.h"
#include "platform/ui/lists.h"
#include "platform/ui/picture_box.h"
#include "sheet/preview.h"
#include "store/font_store.h"

namespace zelmora {

class SetView {
public:
    struct Controls {
        ListBox& setList;
        TextBox& setNumber;
        PictureBox& mainSheet;
        PictureBox& magnifiedView;
        PictureBox& previewSheet;
    };

    // Takes over the list's clicks: selecting a set shows it.
    SetView(Controls controls, FontStore& store);

    SetView(const SetView&) = delete;
    SetView& operator=(const SetView&) = delete;

    // False until the first set is shown. All that speaks of the current set requires one.
    bool HasSet() const;
    int CurrentSet() const;
    ColumnCounts StoredWidths() const;

    // Draws the current set from the store, and discards the preview and the magnified cell.
    void ShowSet();
    void BlankSheets();

    // The main sheet, on which the current set is shown first if it is not there.
    const Surface& CurrentSheet();

    // Puts the picture on the main sheet and decodes it into the current set.
    void Decode(const Surface& sheet);

    void ShowPreview(const Preview& preview);

    // Both throw Failure unless the preview sheet holds a generation for the current set.
    void RequirePreview() const;
    void ApplyPreview();

    // Those of the last generation, also after its sheet is gone; 0 before the first.
    const ColumnCounts& PreviewWidths() const { return previewWidths_; }

    // Selects each set from `first` to `last` and runs `work` on it. Meanwhile the list is
    // disabled, no other command starts and the window does not close, so `work` may yield.
    void ForEachSet(int first, int last, const std::function<void(int set)>& work);

private:
    Controls controls_;
    FontStore& store_;
    ColumnCounts previewWidths_{};
    bool mainSheetShowsSet_ = false;
    bool previewIsGenerated_ = false;
};

}  // namespace zelmora
