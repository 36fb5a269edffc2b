/*
 * Saves sheets as BMP files and reads them back, for the current set or for all of them. Pictures
 * come from SetView::CurrentSheet and return through DecodeFile, which hands them to
 * SetView::Decode. The commands for all sets run inside ForEachSet and yield to events between
 * steps. Saving stops at the first failure, while opening notes a Failure and goes on to the next
 * set.
 */
#include "sheet/sheet_file_commands.h"

#include <optional>

#include "platform/failure.h"
#include "platform/files/files.h"
#include "platform/files/replace_file.h"
#include "platform/graphics/bmp_file.h"
#include "platform/ui/events.h"
#include "platform/ui/message_box.h"
#include "sheet/failure_list.h"
#include "sheet/geometry.h"
#include "sheet/set_label.h"

namespace zelmora {

void SheetFileCommands::Save() {
    if (!view_.HasSet()) return;
    const std::string path = PathOf(view_.CurrentSet());
    if (FileExists(path) && !Confirm(path + "を上書き作成します。")) return;
    ReplaceFile(path, EncodeBmp(view_.CurrentSheet()));
    ShowMessage(path + "に保存しますた");
}

void SheetFileCommands::Open() {
    if (!view_.HasSet()) return;
    const std::string path = PathOf(view_.CurrentSet());
    if (!FileExists(path)) throw Failure(path + "がみつかりません");
    if (!Confirm(path + "を読み込みます。")) return;
    DecodeFile(path);
    view_.ShowSet();
    ShowCompletion();
}

void SheetFileCommands::SaveAll() {
    if (!Confirm(folder_.Path() + "にすべて保存します。")) return;
    // Each file is committed one set later, so that the disk works while the next set is drawn.
    std::optional<FileReplacement> pending;
    view_.ForEachSet(0, kSetCount - 1, [&](int set) {
        YieldToEvents();
        const std::string picture = EncodeBmp(view_.CurrentSheet());
        // Must precede the emplace, which destroys the replacement held so far.
        if (pending) pending->Commit();
        pending.emplace(PathOf(set)).Write(picture);
        YieldToEvents();
    });
    // The loop commits each file in the round after its own, so the last one is still open here.
    pending->Commit();
    ShowCompletion("不必要な物は削除してください。");
}

void SheetFileCommands::OpenAll() {
    if (!Confirm(folder_.Path() + "から存在するBMPのみ読み込みます。")) return;
    FailureList failures;
    view_.ForEachSet(0, kSetCount - 1, [&](int set) {
        // A set without a file is passed over and does not count as a failure.
        if (!FileExists(PathOf(set))) return;
        YieldToEvents();
        failures.Attempt(SetLabel(set), [&] { DecodeFile(PathOf(set)); });
        YieldToEvents();
    });
    // Throws only after all sets have had their turn, and then the completion message is not
    // shown.
    failures.ThrowIfAny("次のセットはBMPを読み込めなかったため、変更していません。");
    ShowCompletion();
}

std::string SheetFileCommands::PathOf(int set) const {
    return folder_.Path() + SetLabel(set) + ".bmp";
}

void SheetFileCommands::DecodeFile(const std::string& path) {
    try {
        // The file is loaded before Decode is entered, so one that cannot be loaded leaves the
        // store unchanged.
        view_.Decode(LoadBmp(path, BlankSheet()));
    } catch (const Failure&) {
        // Shows the set as stored, then passes the failure on: to the list in OpenAll, or out of
        // Open.
        view_.ShowSet();
        throw;
    }
}

}  // namespace zelmora
