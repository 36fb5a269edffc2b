/*
 * Runs pieces of work one by one, gathers the text of their failures and throws it as a single
 * Failure at the end.
 */
#include "sheet/failure_list.h"

#include "platform/failure.h"

namespace zelmora {
namespace {

// The box must fit on the screen even if all 256 sets fail.
constexpr int kNamesPerLine = 16;
constexpr int kMaxReasons = 3;

}  // namespace

void FailureList::Attempt(const std::string& name, const std::function<void()>& work) {
    try {
        work();
    } catch (const Failure& failure) {
        // Names 1, 17, 33 and so on start a new line.
        names_ += (count_ % kNamesPerLine == 0 ? "\n" : " ") + name;
        if (count_ < kMaxReasons) reasons_ += std::string("\n\n") + failure.what();
        ++count_;
    }
}

void FailureList::ThrowIfAny(const std::string& whatFailed) const {
    if (count_ == 0) return;
    // Used only above the limit: five failures give three reasons and a remainder of 2.
    const std::string more = "\n\nほか" + std::to_string(count_ - kMaxReasons) + "件";
    throw Failure(whatFailed + names_ + reasons_ + (count_ > kMaxReasons ? more : ""));
}

}  // namespace zelmora
