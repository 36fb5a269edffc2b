/*
 * Drives the real window with synthetic clicks and keys while an event filter answers the modal
 * dialogs that come up. An action that opens such a dialog blocks until it closes, so the answer
 * is queued when the dialog shows and runs while the action waits. Message boxes and file dialogs
 * are first recorded as text, and the list goes back to the test for comparison.
 */
#include "support/window_test.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace zelmora {
namespace {

class User : public QObject {
public:
    explicit User(const Answers& answers) : answers_(answers) { qApp->installEventFilter(this); }

    Dialogs seen;

private:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Show && window && window->isModal()) {
            // Show arrives before the dialog's event loop runs, so the answer waits for that loop;
            // with the window as context, it is dropped if the window dies first.
            QTimer::singleShot(0, window, [this, window] { Answer(*window); });
        }
        return false;
    }

    void Answer(QWidget& window) {
        if (auto* box = qobject_cast<QMessageBox*>(&window)) return Answer(*box);
        if (answers_.inWindow) return answers_.inWindow(window);
        Answer(dynamic_cast<QFileDialog&>(window));
    }

    void Answer(QMessageBox& box) {
        seen.push_back((box.windowTitle() + "|" + box.text()).toStdString());
        const auto* text = box.findChild<QLabel*>("qt_msgbox_label");
        EXPECT_GE(text->width(), text->minimumSizeHint().width()) << "cut off: " << seen.back();
        if (answers_.cancel) return QTest::keyClick(&box, Qt::Key_Escape);
        QAbstractButton* yes = box.button(QMessageBox::Yes);
        (yes ? yes : box.button(QMessageBox::Ok))->click();
    }

    void Answer(QFileDialog& dialog) {
        // Qt takes a typed name only from a field that has the focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        const QStringList state{"file", dialog.directory().path() + "/", name->text(),
                                dialog.findChild<QComboBox*>("fileTypeCombo")->currentText()};
        seen.push_back(state.join("|").toStdString());
        if (!answers_.path.empty()) {
            name->setText(QString::fromStdString(answers_.path));
            // QFileDialog makes accept protected but QDialog has it public; being virtual, it
            // still runs the file dialog's own.
            static_cast<QDialog&>(dialog).accept();
        }
        // Still visible means that no path was given or the dialog refused it; left open, it would
        // keep the action from returning.
        if (dialog.isVisible()) dialog.reject();
    }

    Answers answers_;
};

}  // namespace

Dialogs Answering(const Answers& answers, const std::function<void()>& action) {
    User user(answers);
    action();
    return user.seen;
}

Dialogs Click(const Button& button, const Answers& answers) {
    return Answering(answers, [&] { QTest::mouseClick(&As<QWidget>(button), Qt::LeftButton); });
}

void ClickPixel(QWidget& pictureBox, Point pixel) {
    QTest::mouseClick(&pictureBox, Qt::LeftButton, {}, QPoint(pixel.x + 1, pixel.y + 1));
}

void Type(const Control& box, const std::string& text) {
    QWidget* widget = &As<QWidget>(box);
    // Selecting everything first makes the new text replace the old, and an empty text just clears
    // the box.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    QTest::keyClicks(widget, QString::fromStdString(text));
}

WindowTest::WindowTest() {
    folder.Write("font.ini", "[Data]\nSTShow=4\n");
    Restart();
}

Dialogs WindowTest::Restart() {
    form.emplace(folder.Path());
    // Load runs under Answering, so dialogs at start-up are answered and returned too.
    return Answering({}, [&] { form->Load(); });
}

void WindowTest::OpenFont(const FontBytes& font) {
    EXPECT_THAT(Click(form->Command1, {.path = folder.Write("font.dat", font.bytes)}),
                ElementsAre(kFileDialog));
}

FontBytes WindowTest::SavedFont() {
    EXPECT_EQ(Click(form->Command7, {.path = folder.Path("saved.dat")}).back(), kDone);
    return {folder.Read("saved.dat")};
}

void WindowTest::ClickCell(PictureIndex sheet, int cell) {
    // Cells lie 18 pixels apart, 16 to a row, and 9 aims near the middle: cell 35 is column 3, row
    // 2, clicked at 63, 45.
    ClickPixel(As<QWidget>(form->Picture1[sheet]), {18 * (cell % 16) + 9, 18 * (cell / 16) + 9});
}

}  // namespace zelmora
