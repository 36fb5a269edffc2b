/*
 * Starts a virtual X server, a window manager and the program, in that order, because each needs
 * the one before. Input goes through `xdotool`, which acts on windows by their identifier or on
 * whichever is active. Each click or key press in the main window first waits until that window is
 * active and alone; dialogs are awaited by title.
 */
#include "support/desktop.h"

#include <QDeadlineTimer>
#include <QThread>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "support/tools.h"

namespace zelmora {
namespace {

constexpr char kMainTitle[] = "Zelmora Ver.Prototype";
// Height of the main window without its menu bar; `Click` derives the height of the bar from it.
constexpr int kClientHeight = 500;
constexpr int kPatienceMilliseconds = 60'000;

void Await(const std::string& what, const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(kPatienceMilliseconds);
    // The condition is tested before the deadline, so it gets at least one try.
    while (!condition()) {
        if (deadline.hasExpired()) throw std::runtime_error("gave up waiting for " + what);
        QThread::msleep(2);
    }
}

// Empty if the window asked about is not there, which is usual between two dialogs.
std::string Query(const std::vector<std::string>& arguments) {
    try {
        const std::string answer = RunTool("xdotool", arguments);
        return answer.substr(0, answer.rfind('\n'));
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace

Desktop::Desktop(const TempFolder& programFolder) {
    // `-displayfd 1` lets the server pick a free display and print its number. `-noreset` keeps it
    // from resetting when its last client leaves, as each `xdotool` run may be.
    server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1280x800x24"});
    Await("the X server", [&] { return server_.waitForReadyRead(10) && server_.canReadLine(); });
    // The processes started below inherit this environment, so it must be complete before the
    // first of them.
    qputenv("DISPLAY", ":" + server_.readLine().trimmed());
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_SCALE_FACTOR", "1");
    // Private folders keep the user's own settings out of the run.
    qputenv("XDG_CONFIG_HOME", home_.Path().c_str());
    qputenv("XDG_RUNTIME_DIR", home_.Path().c_str());

    // Openbox runs the start-up command once it is ready to manage windows.
    const std::string ready = home_.Path("ready");
    windowManager_.start("openbox", {"--sm-disable", "--startup", ("touch " + ready).c_str()});
    Await("the window manager", [&] { return std::filesystem::exists(ready); });

    const std::string copy = programFolder.Path("zelmora");
    // A second desktop on the same folder reuses the copy already there.
    std::filesystem::copy(ZELMORA_EXECUTABLE, copy, std::filesystem::copy_options::skip_existing);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(copy.c_str(), QStringList());
}

// Clients go before their server. The wait ends the processes before `home_`, which they use, is
// destroyed.
Desktop::~Desktop() {
    program_.kill();
    windowManager_.kill();
    server_.terminate();  // Gently, so that it removes its socket.
    for (QProcess* process : {&program_, &windowManager_, &server_}) process->waitForFinished();
}

void Desktop::Click(Point spot) {
    const std::string window = AwaitMainWindow();
    const std::string geometry = Query({"getwindowgeometry", window});
    // The answer ends in width, `x` and height. With a height of 524 the menu bar takes 24, so a
    // spot at y 16 is clicked at y 40.
    const int menuBarHeight = std::stoi(geometry.substr(geometry.rfind('x') + 1)) - kClientHeight;
    ClickIn(window, spot + Point{0, menuBarHeight});
}

void Desktop::PressInMainWindow(const std::vector<std::string>& keys) {
    AwaitMainWindow();
    Press(keys);
}

void Desktop::AwaitDialog(const std::string& title) {
    // Passing the previous window keeps a dialog that is still closing from being taken for a new
    // one with the same title.
    dialog_ = AwaitActive(title, dialog_);
}

void Desktop::ClickInDialog(Point at) {
    ClickIn(dialog_, at);
}

void Desktop::Press(const std::vector<std::string>& keys) {
    // Keys go to whichever window is active, so a wait for the right one must come first.
    for (const std::string& key : keys) RunTool("xdotool", {"key", "--delay", "0", key});
}

void Desktop::Accept(const std::string& title) {
    AwaitDialog(title);
    Press({"Return"});
}

void Desktop::ChooseFile(const std::string& title, const std::string& path) {
    AwaitDialog(title);
    RunTool("xdotool", {"type", path});
    Press({"Return"});
}

int Desktop::AwaitExit() {
    if (!program_.waitForFinished(kPatienceMilliseconds)) throw std::runtime_error("no exit");
    // A crash counts as -1, since its exit code means nothing.
    return program_.exitStatus() == QProcess::NormalExit ? program_.exitCode() : -1;
}

std::string Desktop::AwaitActive(const std::string& title, const std::string& butNot) {
    std::string window;
    Await("the window " + title, [&] {
        window = Query({"getactivewindow"});
        return !window.empty() && window != butNot && Query({"getwindowname", window}) == title;
    });
    return window;
}

// A file dialog's list of completions outlives it for a moment, and would swallow a click.
std::string Desktop::AwaitMainWindow() {
    const std::string window = AwaitActive(kMainTitle);
    // The search lists one window per line, so the answer equals `window` only when no other is
    // visible.
    Await("the other windows to go", [&] {
        return Query({"search", "--onlyvisible", "--pid", std::to_string(ProcessId())}) == window;
    });
    return window;
}

void Desktop::ClickIn(const std::string& window, Point at) {
    RunTool("xdotool", {"mousemove", "--window", window, std::to_string(at.x), std::to_string(at.y),
                        "click", "1"});
}

}  // namespace zelmora
