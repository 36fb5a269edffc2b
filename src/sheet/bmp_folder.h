// The folder of the sheet BMP files, and the command that chooses it.
#pragma once

#include <string>

#include "platform/files/settings.h"
#include "platform/ui/file_dialog.h"

namespace zelmora {

class BmpFolder {
public:
    // Starts as the stored folder if that exists, else as the program folder.
    BmpFolder(FileDialog& dialog, Settings& settings, std::string programFolder);

    // Ends in a separator.
    const std::string& Path() const { return path_; }

    void Choose();

private:
    FileDialog& dialog_;
    Settings& settings_;
    std::string programFolder_;
    std::string path_;
};

}  // namespace zelmora
