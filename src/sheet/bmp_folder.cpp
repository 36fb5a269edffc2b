#include "sheet/bmp_folder.h"

#include "platform/failure.h"
#include "platform/files/files.h"
#include "platform/ui/message_box.h"

namespace zelmora {
namespace {

constexpr char kFolderKey[] = "SaveBMPpath";

}  // namespace

BmpFolder::BmpFolder(FileDialog& dialog, Settings& settings, std::string programFolder)
    : dialog_(dialog),
      settings_(settings),
      programFolder_(std::move(programFolder)),
      path_(settings.GetFolder(kFolderKey).value_or(programFolder_)) {}

// The file dialog serves as a folder chooser: any name in the wanted folder will do.
void BmpFolder::Choose() {
    dialog_.fileName = "*.*";
    const auto chosen = dialog_.Show(FileDialog::Mode::kOpenInExistingFolder, path_);
    dialog_.fileName.clear();
    if (!chosen) return;

    path_ = FolderOf(*chosen);
    if (!settings_.Set(kFolderKey, path_)) {
        path_ = programFolder_;
        throw Failure("ディレクトリ設定に失敗しますた");
    }
    ShowMessage(path_ + " に設定しますた", kConfirmationTitle);
}

}  // namespace zelmora
