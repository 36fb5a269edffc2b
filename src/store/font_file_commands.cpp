/*
 * Runs the file dialogs for the font and moves it between the disk and the shared store. Opening
 * records the path and whether the file had a tail; saving hands both to WriteFontFile, which
 * needs them to copy the rest of the firmware. Until a file has been opened, saving returns at
 * once.
 */
#include "store/font_file_commands.h"

#include "platform/files/files.h"
#include "platform/scope_exit.h"
#include "platform/ui/message_box.h"
#include "store/font_file.h"

namespace zelmora {
namespace {

constexpr char kFolderKey[] = "Directory";
constexpr char kFilter[] = "バイナリファイル(*.dat;*.bin)|*.dat;*.bin";
constexpr char kDefaultFirmwareFolder[] = R"(C:\Program Files\COWON\iAUDIO U2 Firmware)";

}  // namespace

FontFileCommands::FontFileCommands(Controls controls, FontStore& store, Settings& settings,
                                   std::string programFolder, Handler blankSheets)
    : controls_(controls),
      store_(store),
      settings_(settings),
      programFolder_(std::move(programFolder)),
      blankSheets_(std::move(blankSheets)) {}

void FontFileCommands::Open() {
    const std::optional<std::string> path = ChooseFontFile();
    if (!path) return;
    // If the file cannot be read, the next save must not offer its name for the font we still hold.
    const ScopeExit offerOpenedFile([&] { controls_.dialog.fileName = FontFilePath; });

    blankSheets_();
    // A failed read throws here, after the sheets were blanked but before the store, path and tail
    // flag change, so those three still describe the same font.
    FontFile file = ReadFontFile(*path);
    store_ = std::move(file.store);
    FontFilePath = *path;
    fileHadTail_ = file.hasTail;

    controls_.progress.SetRange(1, kCodeCount);
    controls_.progress.SetValue(kCodeCount);
    controls_.openedMark.SetVisible(true);
}

void FontFileCommands::Save() {
    if (FontFilePath.empty()) return;
    const std::optional<std::string> target = ShowDialog(FileDialog::Mode::kSaveAskingToOverwrite);
    if (!target) return;
    // FontFilePath stays on the opened file even after a save under another name, so the next save
    // takes the tail from the opened file again.
    WriteFontFile(store_, {FontFilePath, fileHadTail_}, *target);
    settings_.Set(kFolderKey, FolderOf(*target));
    ShowCompletion();
}

std::optional<std::string> FontFileCommands::ChooseFontFile() {
    const std::optional<std::string> path = ShowDialog(FileDialog::Mode::kOpen);
    if (path) settings_.Set(kFolderKey, FolderOf(*path));
    return path;
}

std::optional<std::string> FontFileCommands::ShowDialog(FileDialog::Mode mode) {
    controls_.dialog.filter = kFilter;
    return controls_.dialog.Show(mode, InitialFolder());
}

std::string FontFileCommands::InitialFolder() const {
    if (const auto stored = settings_.GetFolder(kFolderKey)) return *stored;
    return FolderExists(kDefaultFirmwareFolder) ? kDefaultFirmwareFolder : programFolder_;
}

}  // namespace zelmora
