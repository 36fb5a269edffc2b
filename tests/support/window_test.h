// The fixture for commands: the real main window in a temporary program folder, and a user who
// answers its dialogs.
#pragma once

#include <gmock/gmock.h>

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/form1.h"
#include "platform/ui/internal/native.h"
#include "support/font_bytes.h"
#include "support/temp_folder.h"

namespace zelmora {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The dialogs that appeared, in order. A message box is "title|text", and a file dialog is
// "file|folder|name|filter".
using Dialogs = std::vector<std::string>;

inline const std::string kDone = "確認|完了(｡；ω；｡)";
inline const auto kFileDialog = StartsWith("file|");

inline auto ErrorAbout(const std::string& text) {
    return AllOf(StartsWith("Error|"), HasSubstr(text));
}

struct Answers {
    std::string path = {};  // Typed into a file dialog, which is cancelled without one.
    bool cancel = false;    // Questions get Cancel rather than OK.
    std::function<void(QWidget&)> inWindow = {};  // Takes over in windows that are no message box.
};

Dialogs Answering(const Answers& answers, const std::function<void()>& action);
Dialogs Click(const Button& button, const Answers& answers = {});

// In drawing coordinates, so that 0 and -1 are on the border.
void ClickPixel(QWidget& pictureBox, Point pixel);
void Type(const Control& box, const std::string& text);

class WindowTest : public testing::Test {
protected:
    WindowTest();

    // Starts the program anew with the settings file as it is.
    Dialogs Restart();

    void OpenFont(const FontBytes& font);
    FontBytes SavedFont();

    const Surface& Picture(PictureIndex index) const { return form->Picture1[index].Image(); }
    void ClickCell(PictureIndex sheet, int cell);

    TempFolder folder;
    std::optional<Form1> form;
};

}  // namespace zelmora
