#include "platform/ui/file_dialog.h"

#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QTreeView>

#include "platform/files/files.h"
#include "platform/graphics/internal/qt_values.h"
#include "platform/ui/internal/native.h"
#include "platform/ui/message_box.h"

namespace zelmora {
namespace {

// Qt's own widths cut the dates short.
constexpr QSize kDialogSize(740, 420);
constexpr int kDateColumn = 3;
constexpr int kDateColumnWidth = 170;

// Qt's own dialog rather than the desktop's, which may insist on an existing file or an extension.
class Chooser : public QFileDialog {
public:
    explicit Chooser(FileDialog::Mode mode) : QFileDialog(DialogOwner()), mode_(mode) {
        setOptions(DontUseNativeDialog | HideNameFilterDetails);
        setFileMode(AnyFile);
        setAcceptMode(mode == FileDialog::Mode::kSaveAskingToOverwrite ? AcceptSave : AcceptOpen);
        resize(kDialogSize);
        findChild<QTreeView*>("treeView")->setColumnWidth(kDateColumn, kDateColumnWidth);
    }

    void SetFilter(const QString& filter) {
        const QString patterns = filter.section('|', 1).replace(';', ' ');
        setNameFilter(filter.section('|', 0, 0) + " (" + patterns + ")");
    }

    void SetFileName(const QString& name) {
        // Not selectFile(), which would show the name without its folder.
        QLineEdit* field = NameField();
        bareName_ = QFileInfo(name).fileName();
        field->setText(name);
        field->selectAll();
        // A full name left in the field would overrule the folder that the user walks to.
        connect(this, &QFileDialog::directoryEntered, field, [this, field, name] {
            if (field->text() == name) field->setText(bareName_);
        });
    }

    std::string Choice() const { return selectedFiles().value(0).toStdString(); }

    void accept() override {
        // Qt reads quotes as a list of names, and would quietly choose some other file.
        const QString typed = NameField()->text();
        if (typed.contains('"') && ToQt(Choice()) != directory().absoluteFilePath(typed)) {
            return ShowError("「\"」を含む名前は入力できません。\n" + typed.toStdString());
        }
        const std::string folder = FolderOf(Choice());
        if (mode_ == FileDialog::Mode::kOpenInExistingFolder && !FolderExists(folder)) {
            return ShowError("フォルダがみつかりません。\n" + folder);
        }
        const bool walksIn = FolderExists(directory().absoluteFilePath(typed).toStdString());
        QFileDialog::accept();
        if (walksIn) ResetNameField();
    }

private:
    QLineEdit* NameField() const { return findChild<QLineEdit*>("fileNameEdit"); }

    // After a typed folder Qt would leave its path in the field, the button disabled, and a list of
    // completions open that swallows the next click.
    void ResetNameField() {
        NameField()->setText(bareName_);
        QCompleter* completer = NameField()->completer();
        completer->setCompletionPrefix({});  // Or the list comes back once the folder is read.
        completer->popup()->hide();
    }

    FileDialog::Mode mode_;
    QString bareName_;
};

}  // namespace

std::optional<std::string> FileDialog::Show(Mode mode, const std::string& initialFolder) {
    Chooser chooser(mode);
    chooser.setObjectName(ToQt(name_));
    chooser.setDirectory(ToQt(initialFolder));
    if (!filter.empty()) chooser.SetFilter(ToQt(filter));
    chooser.SetFileName(ToQt(fileName));
    if (chooser.exec() != QDialog::Accepted || chooser.Choice().empty()) return std::nullopt;
    fileName = chooser.Choice();
    return fileName;
}

}  // namespace zelmora
