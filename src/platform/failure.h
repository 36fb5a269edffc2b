// The exception for failures that we foresee. Its text is what the user reads in the "Error" box.
#pragma once

#include <stdexcept>
#include <string>

namespace zelmora {

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}

    Failure(const std::string& whatFailed, const std::string& path, const std::string& reason)
        : Failure(whatFailed + "\n" + path + "\n理由: " + reason) {}
};

}  // namespace zelmora
