/*
 * Works the controls of the main window and checks the message boxes that appear and the text left
 * in font.ini. A restart makes the form read its settings and a close makes it write them, so the
 * tests put the file in place before the one and read it after the other. Choices packs the state
 * of the controls into one string for comparison with the defaults or with stored settings.
 */
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "support/window_test.h"

namespace zelmora {
namespace {

class Form1Test : public WindowTest {
protected:
    // A box without a chosen item gives "none". The check boxes follow as one digit each, so 10100
    // means that only the first and the third are checked.
    std::string Choices() const {
        std::string choices;
        for (const ComboBox* box : {&form->CmbFontSize, &form->CmbFontprop, &form->Cmbx,
                                    &form->Cmby, &form->CmbStart, &form->CmbEnd}) {
            choices += box->ChosenItem().value_or("none") + " ";
        }
        for (const CheckBox* box :
             {&form->Check1, &form->Check2, &form->Check3, &form->Check4, &form->Check5}) {
            choices += box->IsChecked() ? '1' : '0';
        }
        return choices;
    }

    bool IsOpen() const { return As<QWidget>(form->window).isVisible(); }

    const std::string defaults = "10 通常 0 0 000 255 10100";
};

TEST_F(Form1Test, TheFirstStartShowsTheCreditsOnceAndTakesTheDefaults) {
    std::filesystem::remove(folder.Path("font.ini"));
    const Dialogs dialogs = Restart();
    ASSERT_THAT(dialogs, ElementsAre(StartsWith("SPECIAL THANKS|")));
    EXPECT_EQ(std::ranges::count(dialogs[0], '\n'), 11);
    EXPECT_THAT(dialogs[0], Not(HasSubstr("\r")));
    // The mark that stops the credits is written at the start, not on closing. The second restart
    // below relies on it to show no dialog.
    EXPECT_EQ(folder.Read("font.ini"), "[Data]\nSTShow=4\n");

    EXPECT_EQ(Choices(), defaults);
    EXPECT_EQ(form->LstFont.ListIndex(), 0);
    EXPECT_EQ(form->List1.Count(), 256);
    EXPECT_EQ(form->List1.ListIndex(), ChoiceList::kNoItem);
    EXPECT_THAT(Restart(), IsEmpty());

    // 04 is the same number as 4 but not the same text, and the credits come back, so the mark has
    // to match as text.
    folder.Write("font.ini", "[Data]\nSTShow=04\n");
    EXPECT_EQ(Restart(), dialogs);
}

TEST_F(Form1Test, ChoicesComeBackAndUnusableOnesGiveTheDefaults) {
    // The numbers are positions in the lists, not the values shown: the offsets start at -10, so
    // Cmbx=0 shows -10 and Cmby=20 shows 10. The range boxes are not stored and come back as 000
    // and 255.
    const std::string stored =
        "[Data]\nSTShow=4\nCmbFontSize=15\nCmbFontProp=3\nCmbx=0\nCmby=20\nlstfont=Unifont\n"
        "C1Value=0\nC2Value=1\nC3Value=0\nC4Value=1\nC5Value=1\n";
    folder.Write("font.ini", stored);
    Restart();
    EXPECT_EQ(Choices(), "20 太字 + 斜体 -10 10 000 255 01011");
    // Cut back before the close, so that the equality below can only come from what the close
    // writes.
    folder.Write("font.ini", "[Data]\nSTShow=4\n");
    form->window.Close();
    EXPECT_EQ(folder.Read("font.ini"), stored);

    // Each value is unusable in its own way: a position after or before the list, trailing text, a
    // number too large for an int, a face name in the wrong case, and flags that are not exactly 0
    // or 1.
    folder.Write("font.ini",
                 "[Data]\nCmbFontSize=16\nCmbFontProp=-1\nCmbx=3x\nCmby=99999999999\n"
                 "lstfont=unifont\nC1Value=2\nC2Value=01\nC3Value=\n");
    Restart();
    EXPECT_EQ(Choices(), defaults);
    EXPECT_EQ(form->LstFont.ListIndex(), 0);
}

TEST_F(Form1Test, TheCloseButtonAsksAndClosingTidiesUp) {
    folder.Write("tempbin", "");
    // Text that is no item of the list leaves the box without a choice, which closing stores as
    // -1.
    Type(form->Cmbx, "no item");
    EXPECT_THAT(Click(form->Command8, {.cancel = true}), ElementsAre("確認|終了します"));
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(folder.Read("font.ini"), "[Data]\nSTShow=4\n");

    Click(form->Command8);
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(folder.Read("font.ini"), HasSubstr("\nCmbx=-1\n"));
    EXPECT_THAT(folder.Names(), ElementsAre("font.ini"));
}

TEST_F(Form1Test, RunsWithASettingsFileThatCanBeNeitherReadNorWritten) {
    std::filesystem::remove(folder.Path("font.ini"));
    // A folder of that name makes both reading and writing fail, even for a user whom file
    // permissions would not stop.
    std::filesystem::create_directory(folder.Path("font.ini"));
    EXPECT_THAT(Restart(), ElementsAre(StartsWith("SPECIAL THANKS|")));
    EXPECT_EQ(Choices(), defaults);
    EXPECT_THAT(Answering({}, [&] { form->window.Close(); }), IsEmpty());
    EXPECT_FALSE(IsOpen());
}

TEST_F(Form1Test, TheFaceListHasEachFamilyOnceInOrder) {
    QStringList faces;
    for (int i = 0; i < form->LstFont.Count(); ++i) faces << form->LstFont.Item(i).c_str();
    QStringList sorted = faces;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(faces, sorted);
    EXPECT_EQ(faces.count("DejaVu Sans"), 1);
    EXPECT_EQ(faces.count("VL PGothic"), 1);
    EXPECT_FALSE(faces.contains("Sans Serif"));
}

TEST_F(Form1Test, EveryMenuItemDoesWhatItsButtonDoes) {
    OpenFont({});
    form->List1.SetListIndex(0);
    folder.Write("000.bmp", "");
    Form1& f = *form;
    const std::pair<MenuItem&, Button&> pairs[] = {
        {f.mnuOpen, f.Command1},         {f.mnuSave, f.Command7},
        {f.mnuClose, f.Command8},        {f.mnuSavebmp, f.Command4},
        {f.mnuOpenbmp, f.Command5},      {f.mnuDirectory, f.Command6},
        {f.mnuSaveAllBMP, f.Command9},   {f.mnuOpenAllBMP, f.Command10},
        {f.mnuCreateFont, f.cmdGetFont}, {f.mnuSelectFont, f.Command11},
        {f.mnuSaveFont, f.cmdFontSave},  {f.mnuSaveAllFont, f.CmdAllSave}};
    // A command is known by its first message box or, if none came, by the title of the window it
    // opened. Boxes are cancelled, so that the pair for closing leaves the form open for the pairs
    // after it.
    const auto outcome = [](const std::function<void()>& command) {
        std::string title;
        const auto dismiss = [&](QWidget& window) {
            title = window.windowTitle().toStdString();
            window.close();
        };
        const Dialogs boxes = Answering({.cancel = true, .inWindow = dismiss}, command);
        return boxes.empty() ? title : boxes.front();
    };
    for (const auto& pair : pairs) {
        const std::string byMenu = outcome([&] { As<QAction>(pair.first).trigger(); });
        EXPECT_NE(byMenu, "");
        EXPECT_EQ(byMenu, outcome([&] { As<QPushButton>(pair.second).click(); }));
    }
}

TEST_F(Form1Test, EveryButtonNamesItsCommand) {
    const Form1& f = *form;
    const std::pair<const Button&, std::string> captions[] = {
        {f.Command1, "Open (・∀・)"},   {f.Command7, "Save (*´д`*)"},
        {f.Command4, "Save BMP"},       {f.Command5, "Open BMP"},
        {f.Command9, "Save All BMP"},   {f.Command10, "Open All BMP"},
        {f.Command6, "Folder"},         {f.Command8, "Close (´・ω・`)"},
        {f.cmdGetFont, "フォント生成"}, {f.Command11, "変更指定"},
        {f.cmdFontSave, "一時適用"},    {f.CmdAllSave, "範囲内一括適用"},
        {f.Command12, "Change Width"},  {f.Command13, "文字化け解消"}};
    for (const auto& [button, caption] : captions) {
        EXPECT_EQ(As<QPushButton>(button).text().toStdString(), caption);
    }
}

TEST_F(Form1Test, EveryCaptionFitsItsControl) {
    const auto expectFit = [](const QWidget* control, const QString& text, int margin) {
        EXPECT_LE(control->fontMetrics().horizontalAdvance(text) + 2 * margin, control->width())
            << control->objectName().toStdString();
    };
    const QWidget& window = As<QWidget>(form->window);
    for (auto* button : window.findChildren<QPushButton*>()) expectFit(button, button->text(), 3);
    for (auto* label : window.findChildren<QLabel*>()) expectFit(label, label->text(), 0);
    // Equal limits keep the user from resizing the window, so the widths checked above hold while
    // it is in use.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

}  // namespace
}  // namespace zelmora
