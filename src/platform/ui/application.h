// The toolkit's life in this process. One Application must exist before any window does.
#pragma once

#include <memory>

namespace zelmora {

class Application {
public:
    explicit Application(const char* title);
    ~Application();

    // Handles events until the main window is gone; returns the process's exit code.
    int Run();

private:
    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
};

}  // namespace zelmora
