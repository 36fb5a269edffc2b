// Modal message boxes. They show plain text, never markup, since paths appear in them.
#pragma once

#include <string>

namespace zelmora {

inline constexpr char kConfirmationTitle[] = "確認";

// With an OK button, and under the application's title unless another is given.
void ShowMessage(const std::string& text, const std::string& title = {});

void ShowError(const std::string& text);
void ShowCompletion(const std::string& remark = {});

// Asks with OK and Cancel; true only for OK.
bool Confirm(const std::string& question);

}  // namespace zelmora
