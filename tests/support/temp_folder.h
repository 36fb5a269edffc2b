// A folder that lasts as long as a test, and ways to make writing in it fail.
#pragma once

#include <sys/resource.h>

#include <QTemporaryDir>
#include <set>
#include <string>

namespace zelmora {

class TempFolder {
public:
    // Without a name, the folder itself with its trailing separator.
    std::string Path(const std::string& name = {}) const;

    // Makes the folders on the way, and returns the file's path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;
    std::set<std::string> Names(const std::string& subfolder = {}) const;

private:
    QTemporaryDir folder_;
};

// While one lives, a write really fails part-way, for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

private:
    rlimit before_{};
};

}  // namespace zelmora
