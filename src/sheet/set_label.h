// A set's number as it appears in lists and file names: "000" to "255".
#pragma once

#include <string>

namespace zelmora {

inline std::string SetLabel(int set) {
    constexpr std::size_t kDigits = 3;
    const std::string number = std::to_string(set);
    return std::string(kDigits - number.size(), '0') + number;
}

}  // namespace zelmora
