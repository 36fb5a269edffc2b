// The program's own profile file, "font.ini" in the program folder.
#pragma once

#include <optional>
#include <string>

#include "platform/files/files.h"
#include "platform/files/profile.h"

namespace zelmora {

class Settings {
public:
    explicit Settings(const std::string& programFolder) : file_(programFolder + "font.ini") {}

    // kNoValue if the key is missing.
    std::string Get(const std::string& key) const { return GetINIValue(key, kSection, file_); }

    // The folder stored under the key, if it still exists. A path written by hand may lack its
    // trailing separator, and names built on it would then lie beside the folder.
    std::optional<std::string> GetFolder(const std::string& key) const {
        const std::string folder = Get(key);
        if (folder == kNoValue || !FolderExists(folder)) return std::nullopt;
        return WithTrailingSeparator(folder);
    }

    bool Set(const std::string& key, const std::string& value) {
        return SetINIValue(value, key, kSection, file_);
    }

private:
    static constexpr char kSection[] = "Data";

    std::string file_;
};

}  // namespace zelmora
