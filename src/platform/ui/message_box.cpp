#include "platform/ui/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include "platform/graphics/internal/qt_values.h"
#include "platform/ui/internal/native.h"

namespace zelmora {
namespace {

// A box as narrow as a short text leaves its title no room between the title bar's buttons.
constexpr int kMinimumTextWidth = 180;

// Qt would break the line at both characters of the pair, and show an empty line after the last.
QString WithSingleLineBreaks(const std::string& text) {
    QString lines = ToQt(text).replace("\n\r", "\n");
    if (lines.endsWith('\n')) lines.chop(1);
    return lines;
}

// Only then: a minimum width takes the place of the text's own, and would cut a longer one.
void WidenIfNarrow(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (label && label->sizeHint().width() < kMinimumTextWidth) {
        label->setMinimumWidth(kMinimumTextWidth);
    }
}

int ShowBox(const std::string& text, const std::string& title,
            QMessageBox::StandardButtons buttons) {
    QMessageBox box(DialogOwner());
    box.setWindowTitle(title.empty() ? QApplication::applicationName() : ToQt(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(WithSingleLineBreaks(text));
    WidenIfNarrow(box);
    box.setStandardButtons(buttons);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec();
}

}  // namespace

void ShowMessage(const std::string& text, const std::string& title) {
    ShowBox(text, title, QMessageBox::Ok);
}

void ShowError(const std::string& text) {
    ShowMessage(text, "Error");
}

void ShowCompletion(const std::string& remark) {
    ShowMessage("完了(｡；ω；｡)" + remark, kConfirmationTitle);
}

bool Confirm(const std::string& question) {
    const auto buttons = QMessageBox::Ok | QMessageBox::Cancel;
    return ShowBox(question, kConfirmationTitle, buttons) == QMessageBox::Ok;
}

}  // namespace zelmora
