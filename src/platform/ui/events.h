// How events enter the program's handlers, and how a long command keeps them out.
#pragma once

#include <functional>
#include <memory>

namespace zelmora {

using Handler = std::function<void()>;

// Every event from the user enters its handler here: not at all while input is held, and with
// whatever the handler throws ending in one "Error" box.
void RunHandler(const Handler& handler);

// While one lives, the user's input is dropped and no window closes.
class InputHold {
public:
    InputHold();
    ~InputHold();

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};

bool IsInputHeld();

// Lets the windows repaint during a long command, which must hold input. Does nothing if they
// last did so less than a screen frame ago.
void YieldToEvents();

}  // namespace zelmora
