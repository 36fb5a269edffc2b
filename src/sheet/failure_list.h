// Collects the failures of a loop that goes on regardless, for one report at its end.
#pragma once

#include <functional>
#include <string>

namespace zelmora {

class FailureList {
public:
    // Runs `work`, and notes `name` if it throws a Failure.
    void Attempt(const std::string& name, const std::function<void()>& work);

    // Throws one Failure with all the names, and with the reasons for the first few.
    void ThrowIfAny(const std::string& whatFailed) const;

private:
    int count_ = 0;
    std::string names_;
    std::string reasons_;
};

}  // namespace zelmora
