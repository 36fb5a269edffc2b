// The real executable on a desktop of its own, worked with real mouse and keys.
// Every wait is for a condition, and throws if that does not come.
#pragma once

#include <QProcess>
#include <string>
#include <vector>

#include "platform/graphics/surface.h"
#include "support/temp_folder.h"

namespace zelmora {

// Points in the main window's client area.
namespace spot {
inline constexpr Point kOpen{164, 16};
inline constexpr Point kSaveBmp{164, 80};
inline constexpr Point kOpenBmp{164, 112};
inline constexpr Point kSaveAllBmp{252, 16};
inline constexpr Point kOpenAllBmp{252, 48};
inline constexpr Point kClose{252, 112};
inline constexpr Point kGenerate{620, 16};
inline constexpr Point kChooseCells{620, 48};
inline constexpr Point kApply{620, 80};
inline constexpr Point kApplyRange{620, 112};
inline constexpr Point kRangeStart{630, 152};
inline constexpr Point kFirstSet{60, 23};
}  // namespace spot

class Desktop {
public:
    // Starts a copy of the executable in that folder.
    explicit Desktop(const TempFolder& programFolder);
    ~Desktop();

    // Both wait until the main window takes input.
    void Click(Point spot);
    void PressInMainWindow(const std::vector<std::string>& keys);

    // Waits until a dialog with that title, other than the one just answered, is active.
    void AwaitDialog(const std::string& title);
    void ClickInDialog(Point at);
    void Press(const std::vector<std::string>& keys);

    void Accept(const std::string& title);
    void ChooseFile(const std::string& title, const std::string& path);

    // The exit code.
    int AwaitExit();
    qint64 ProcessId() const { return program_.processId(); }

private:
    std::string AwaitActive(const std::string& title, const std::string& butNot = {});
    std::string AwaitMainWindow();
    void ClickIn(const std::string& window, Point at);

    TempFolder home_;
    QProcess server_;
    QProcess windowManager_;
    QProcess program_;
    std::string dialog_;
};

}  // namespace zelmora
