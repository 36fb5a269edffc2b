// The open and save dialog. It takes names of files that do not exist, and adds no extension.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace zelmora {

class FileDialog {
public:
    enum class Mode {
        kOpen,
        kOpenInExistingFolder,
        kSaveAskingToOverwrite,
    };

    explicit FileDialog(std::string name) : name_(std::move(name)) {}

    // The full name chosen, or nothing if the user cancels.
    std::optional<std::string> Show(Mode mode, const std::string& initialFolder);

    // Both keep their values from one use to the next.
    std::string filter;    // "description|pattern;pattern", or empty for all files.
    std::string fileName;  // What the name field starts with; the last choice replaces it.

private:
    std::string name_;
};

}  // namespace zelmora
