// Profile (INI) files. Sections and keys match in any letter case, and every call goes to the disk.
#pragma once

#include <string>

namespace zelmora {

inline constexpr char kNoValue[] = "ERROR";

// The stored text up to its first NUL and at most 254 bytes of it, or kNoValue.
std::string GetINIValue(const std::string& key, const std::string& section,
                        const std::string& file);

// Stores the value and keeps all other lines. False if the file could not be written, or if the
// value would not stay on one line.
bool SetINIValue(const std::string& value, const std::string& key, const std::string& section,
                 const std::string& file);

}  // namespace zelmora
