/*
 * Builds paths under one temporary folder for a test's files, and lowers the process's file size
 * limit so that longer writes fail.
 */
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zelmora {

namespace fs = std::filesystem;

std::string TempFolder::Path(const std::string& name) const {
    return folder_.path().toStdString() + "/" + name;
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
    fs::create_directories(fs::path(Path(name)).parent_path());
    // The unnamed stream closes when this statement ends, so the bytes are written out before the
    // path is returned.
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
}

std::string TempFolder::Read(const std::string& name) const {
    std::ostringstream bytes;
    // A file that cannot be opened reads as an empty string.
    bytes << std::ifstream(Path(name), std::ios::binary).rdbuf();
    return bytes.str();
}

std::set<std::string> TempFolder::Names(const std::string& subfolder) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Path(subfolder))) {
        names.insert(entry.path().filename());
    }
    return names;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit drops; the hard one stays, so the destructor can raise it again without
    // privileges.
    const rlimit limited{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
}

}  // namespace zelmora
