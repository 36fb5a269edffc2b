// Other programs, as independent witnesses and as the user's hands.
#pragma once

#include <string>
#include <vector>

namespace zelmora {

// The program's output. Throws if it fails.
std::string RunTool(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace zelmora
