/*
 * Keeps the selected set, the pictures on the screen and the font store in step. The list's index
 * is the current set, and the number box stays empty until ShowSet first fills it, which is what
 * HasSet tests. One flag tells whether the main sheet shows the set, the other whether the preview
 * may be applied; BlankSheets clears both. Changes enter the store through Decode, which works on
 * the main sheet.
 */
#include "sheet/set_view.h"

#include "platform/failure.h"
#include "platform/scope_exit.h"
#include "platform/ui/events.h"
#include "sheet/geometry.h"
#include "sheet/sheet_codec.h"

namespace zelmora {

SetView::SetView(Controls controls, FontStore& store) : controls_(controls), store_(store) {
    // The handler keeps `this`, so the view must stay in place for as long as the list can be
    // clicked.
    controls_.setList.OnClick([this] { ShowSet(); });
    BlankSheets();
}

bool SetView::HasSet() const {
    return !controls_.setNumber.Text().empty();
}

int SetView::CurrentSet() const {
    return controls_.setList.ListIndex();
}

ColumnCounts SetView::StoredWidths() const {
    const int set = CurrentSet();
    ColumnCounts widths;
    for (int cell = 0; cell < kCellCount; ++cell) {
        widths[cell] = ColumnCount(store_.WidthTable[CodeOf(set, cell)]);
    }
    return widths;
}

void SetView::ShowSet() {
    controls_.setNumber.SetText(std::to_string(CurrentSet()));
    // Must come before the drawing: DrawSet leaves unused columns untouched, and the flag set
    // below would be cleared again.
    BlankSheets();
    DrawSet(controls_.mainSheet.Canvas(), store_, CurrentSet());
    mainSheetShowsSet_ = true;
}

void SetView::BlankSheets() {
    controls_.previewSheet.Canvas().Fill(kBackground);
    controls_.mainSheet.Canvas().Fill(kBackground);
    controls_.magnifiedView.Canvas().Fill(kBackground);
    mainSheetShowsSet_ = false;
    previewIsGenerated_ = false;
}

const Surface& SetView::CurrentSheet() {
    // After BlankSheets the sheet is bare, and decoding it would empty the set.
    if (!mainSheetShowsSet_) ShowSet();
    return controls_.mainSheet.Image();
}

void SetView::Decode(const Surface& sheet) {
    controls_.mainSheet.Canvas().Put(sheet);
    DecodeSheet(controls_.mainSheet.Image(), store_, CurrentSet());
    mainSheetShowsSet_ = true;
}

void SetView::ShowPreview(const Preview& preview) {
    controls_.previewSheet.Canvas().Put(preview.sheet);
    previewWidths_ = preview.widths;
    previewIsGenerated_ = true;
}

void SetView::RequirePreview() const {
    if (!previewIsGenerated_) {
        throw Failure("適用するプレビューがありません。\n先に「フォント生成」を実行してください。");
    }
}

void SetView::ApplyPreview() {
    RequirePreview();
    Decode(controls_.previewSheet.Image());
    // Shows what the store now holds and blanks the preview, so applying again needs a new
    // generation.
    ShowSet();
}

void SetView::ForEachSet(int first, int last, const std::function<void(int set)>& work) {
    // Declared first and so released last: the list is enabled again before the hold ends, also
    // when `work` throws.
    const InputHold hold;
    controls_.setList.SetEnabled(false);
    const ScopeExit enableList([&] { controls_.setList.SetEnabled(true); });
    for (int set = first; set <= last; ++set) {
        controls_.setList.SetListIndex(set);
        work(set);
    }
}

}  // namespace zelmora
