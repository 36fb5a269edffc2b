// The commands that open and save a firmware font file.
#pragma once

#include <optional>
#include <string>

#include "platform/files/settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/events.h"
#include "platform/ui/file_dialog.h"
#include "store/font_store.h"

namespace zelmora {

class FontFileCommands {
public:
    struct Controls {
        FileDialog& dialog;
        ProgressBar& progress;
        Control& openedMark;
    };

    // `blankSheets` runs before the store is replaced, so that no picture of the old font is left.
    FontFileCommands(Controls controls, FontStore& store, Settings& settings,
                     std::string programFolder, Handler blankSheets);

    void Open();
    void Save();

private:
    std::optional<std::string> ChooseFontFile();
    std::optional<std::string> ShowDialog(FileDialog::Mode mode);
    std::string InitialFolder() const;

    Controls controls_;
    FontStore& store_;
    Settings& settings_;
    std::string programFolder_;
    Handler blankSheets_;

    // The file that the store was read from; empty until one has been.
    std::string FontFilePath;
    bool fileHadTail_ = false;
};

}  // namespace zelmora
