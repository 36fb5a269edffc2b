/*
 * Drives the generator's controls the way a user does and compares the outcome with a font kept in
 * memory. A test writes character lists into a temporary folder, clicks, and makes the same change
 * to its own copy of the font by hand. That copy is then compared with the preview sheet or with
 * the saved font. Clicks return the messages that appeared, so their order and number are checked
 * too. Generating fills only the preview; applying is a second step that uses the preview up.
 */
#include <QAbstractButton>
#include <QListWidget>

#include "support/window_test.h"

namespace zelmora {
namespace {

// Messages are written as title, bar, text, the form in which a click reports them.
const std::string kApplyQuestion = "確認|一時適応します";
const std::string kRangeQuestion = "確認|範囲内の物をすべて反映します";

// With Unifont at its own size, the generated glyphs are known in advance.
class GeneratorCommandsTest : public WindowTest {
protected:
    GeneratorCommandsTest() {
        // The settings must be on disk before the restart that reads them, and the font is opened
        // in the restarted window.
        folder.Write("font.ini",
                     "[Data]\nSTShow=4\nlstfont=Unifont\nCmbFontSize=7\nCmbx=11\nCmby=11\n");
        Restart();
        OpenFont(font);
    }

    // Its ink begins in the first column and is 15 wide, so the left margin makes it 16.
    void ExpectKanjiAt(int code) {
        // Changes only the expected font and checks nothing itself; a comparison with the preview
        // or the saved font has to follow.
        Rows rows = UnifontBitmap(U'亜');
        for (std::string& row : rows) row = "." + row;
        // The width byte is one less than the column count, so 15 stands for 16 columns.
        font.SetWidth(code, 15);
        font.SetGlyph(code, rows);
    }

    // The expected state. It starts out equal to the opened font, and each test edits it alongside
    // the program.
    FontBytes font = FontBytes::Tidy();
};

TEST_F(GeneratorCommandsTest, GenerateFillsThePreviewAndOnlyApplyChangesTheFont) {
    // The line break ends the first row of 16 cells and the space takes cell 16, so the kanji
    // lands in cell 17, which is 0x11.
    folder.Write("fonts/004.txt", "\n 亜");
    font.SetWidth(0x0411, 3);
    form->List1.SetListIndex(4);
    OpenFont(font);  // Blanks the main sheet, from which the other cells are copied.

    EXPECT_THAT(Click(form->cmdGetFont), IsEmpty());
    EXPECT_THAT(Click(form->cmdFontSave, {.cancel = true}), ElementsAre(kApplyQuestion));
    // Has to come before the expectation is changed: the cancelled apply must have left the old
    // glyph in the font.
    EXPECT_EQ(SavedFont(), font);
    ExpectKanjiAt(0x0411);
    EXPECT_EQ(RowsOf(Picture(kPreviewSheet)), font.Sheet(4));

    ClickCell(kPreviewSheet, 0x11);
    EXPECT_EQ(form->Text4.Text(), "16");
    // The text box already gives the new 16 columns, while the magnified view still ends with the
    // font's old width. Byte 3 means 4 columns, whose last pixel is 9 * 4 + 7 = 43; a grid line
    // and background follow.
    EXPECT_THAT(RowsOf(Picture(kMagnifiedView), {43, 9}, {3, 1}), ElementsAre(".  "));

    EXPECT_THAT(Click(form->cmdFontSave), ElementsAre(kApplyQuestion, kDone));
    EXPECT_EQ(SavedFont(), font);
    EXPECT_TRUE(IsBlank(Picture(kPreviewSheet)));
}

TEST_F(GeneratorCommandsTest, EmptiedCellsKeepNothingOfTheCharacterBeforeThem) {
    folder.Write("fonts/004.txt", "亜");
    form->List1.SetListIndex(4);
    form->Check2.SetChecked(true);
    Click(form->cmdGetFont);

    ExpectKanjiAt(0x0400);
    // The list has one character, for cell 0. The other 255 cells must come out as one empty
    // column, without ink from the kanji rendered before them.
    for (int code = 0x0401; code <= 0x04FF; ++code) font.ClearToOneColumn(code);
    EXPECT_EQ(RowsOf(Picture(kPreviewSheet)), font.Sheet(4));
}

TEST_F(GeneratorCommandsTest, TheSelectionWindowShowsTheSetAndNotItsPreview) {
    folder.Write("fonts/004.txt", "亜");
    form->List1.SetListIndex(4);
    Click(form->cmdGetFont);

    const QRect insideFirstFrame(4, 4, 14, 14);
    const auto firstCell = [&](QWidget& box) { return box.grab(insideFirstFrame).toImage(); };
    QImage shown;
    // The picture has to be grabbed inside the callback, while the selection window is still open.
    Click(form->Command11, {.inWindow = [&](QWidget& window) {
              shown = firstCell(*window.findChild<QWidget*>("Picture1(0)"));
              window.findChild<QAbstractButton*>("Command4")->click();
          }});
    EXPECT_EQ(shown, firstCell(As<QWidget>(form->Picture1[kMainSheet])));
    // Without this the check above would prove little, as it would also pass if both sheets looked
    // alike.
    EXPECT_NE(shown, firstCell(As<QWidget>(form->Picture1[kPreviewSheet])));
}

TEST_F(GeneratorCommandsTest, ApplyTakesOnlyAGeneratedPreview) {
    // No set is chosen yet, so both buttons do nothing and show no message.
    EXPECT_THAT(Click(form->cmdGetFont), IsEmpty());
    EXPECT_THAT(Click(form->cmdFontSave), IsEmpty());

    // An empty list still makes a valid preview in which each cell keeps its old content. The last
    // way below really applies it, and the font is nevertheless unchanged at the end.
    folder.Write("fonts/004.txt", "");
    form->List1.SetListIndex(4);
    // Command12 does nothing until a cell is picked. The pick outlasts the choice of a set and the
    // opening of a font that come before it in the loop.
    ClickCell(kMainSheet, 0);
    const std::function<void()> waysToLoseIt[] = {
        [&] { form->List1.SetListIndex(4); },
        [&] { OpenFont(font); },
        [&] { Click(form->Command12); },
        [&] { Click(form->cmdFontSave); },
    };
    for (const auto& losePreview : waysToLoseIt) {
        // Each round needs a fresh preview, since the round before ended without one.
        Click(form->cmdGetFont);
        losePreview();
        EXPECT_THAT(Click(form->cmdFontSave), ElementsAre(ErrorAbout("フォント生成")));
    }
    EXPECT_EQ(SavedFont(), font);
}

TEST_F(GeneratorCommandsTest, AFailedGenerationLeavesThePreviewAsItWas) {
    const std::string list = folder.Path("fonts/004.txt");
    form->List1.SetListIndex(4);
    EXPECT_THAT(Click(form->cmdGetFont), ElementsAre("Zelmora|" + list + "　がみつかりません。"));

    folder.Write("fonts/004.txt", "亜");
    Click(form->cmdGetFont);
    // The bad byte follows a good character, so a generation that drew as it read would already
    // have replaced the first kanji.
    folder.Write("fonts/004.txt", "宇\xFF");
    EXPECT_THAT(Click(form->cmdGetFont), ElementsAre(ErrorAbout(list)));
    Click(form->cmdFontSave);
    ExpectKanjiAt(0x0400);
    EXPECT_EQ(SavedFont(), font);
}

TEST_F(GeneratorCommandsTest, AFieldWithoutAChosenItemIsNamedOnce) {
    // Two sets have lists, so a check made once per set would report the field twice. No question
    // appears either: the fields are checked before it.
    folder.Write("fonts/000.txt", "亜");
    folder.Write("fonts/001.txt", "亜");
    for (const auto& [box, field] : {std::pair{&form->CmbFontSize, "「Size」"},
                                     {&form->Cmbx, "「X」"},
                                     {&form->Cmby, "「Y」"},
                                     {&form->CmbStart, "「Start」"},
                                     {&form->CmbEnd, "「End」"}}) {
        Type(*box, "999");
        EXPECT_THAT(Click(form->CmdAllSave), ElementsAre(ErrorAbout(field)));
        // Restores a valid choice, so that the next round has only one field at fault.
        box->SetListIndex(0);
    }
    EXPECT_EQ(SavedFont(), font);
}

TEST_F(GeneratorCommandsTest, ApplyRangeTakesTheFlaggedCellsOfTheListedSetsInTheRange) {
    // List names are decimal, so 010 is set 0x0A. Sets 004 and 011 lie just outside the range and
    // must stay as they are.
    for (const char* set : {"004", "005", "010", "011"}) {
        folder.Write("fonts/" + std::string(set) + ".txt", "亜亜");
    }
    Click(form->Command11, {.inWindow = [](QWidget& window) {
              // Clears the flag of cell 0. Of the two kanji in each list only the one in cell 1 is
              // then applied.
              ClickPixel(*window.findChild<QWidget*>("Picture1(0)"), {1, 1});
              window.findChild<QAbstractButton*>("Command4")->click();
          }});
    // The range is entered backwards. Cancelling leaves it so; only a confirmed run swaps the
    // ends.
    Type(form->CmbStart, "010");
    Type(form->CmbEnd, "005");
    EXPECT_THAT(Click(form->CmdAllSave, {.cancel = true}), ElementsAre(kRangeQuestion));
    EXPECT_EQ(form->CmbStart.ChosenItem(), "010");

    EXPECT_THAT(Click(form->CmdAllSave), ElementsAre(kRangeQuestion, kDone));
    ExpectKanjiAt(0x0501);
    ExpectKanjiAt(0x0A01);
    EXPECT_EQ(SavedFont(), font);
    EXPECT_EQ(form->CmbStart.ChosenItem(), "005");
    EXPECT_EQ(form->CmbEnd.ChosenItem(), "010");
    EXPECT_EQ(form->Text1.Text(), "10");
}

TEST_F(GeneratorCommandsTest, ApplyRangeSkipsAndNamesTheSetsThatFail) {
    folder.Write("fonts/001.txt", "\xFF");
    folder.Write("fonts/002.txt", "亜");
    // A set has 256 cells, so 300 characters do not fit. Sets without a list are passed over and
    // not named.
    folder.Write("fonts/003.txt", std::string(300, 'a'));
    EXPECT_THAT(Click(form->CmdAllSave), ElementsAre(kRangeQuestion, ErrorAbout("001 003\n")));
    ExpectKanjiAt(0x0200);
    EXPECT_EQ(SavedFont(), font);
    // During the batch a missing list is no error. Afterwards the same lack must be reported
    // again.
    EXPECT_THAT(Click(form->cmdGetFont), ElementsAre(StartsWith("Zelmora|"))) << "batch is over";
}

TEST_F(GeneratorCommandsTest, EveryOptionReachesThePreview) {
    folder.Write("fonts/001.txt", "Ag");
    form->List1.SetListIndex(1);
    QListWidget& faces = As<QListWidget>(form->LstFont);
    const auto toggle = [](CheckBox& box) { box.SetChecked(!box.IsChecked()); };
    // The changes add up and are not undone. The first does nothing and gives the starting
    // picture; each later one must yield a preview unlike all before it. On failure the index of
    // the change is printed.
    const std::function<void()> changes[] = {
        [] {},
        [&] { faces.setCurrentItem(faces.findItems("DejaVu Sans", Qt::MatchExactly).first()); },
        [&] { form->CmbFontSize.SetListIndex(5); },
        [&] { form->CmbFontprop.SetListIndex(1); },
        [&] { form->CmbFontprop.SetListIndex(2); },
        [&] { form->CmbFontprop.SetListIndex(3); },
        [&] { Click(form->Command13); },
        [&] { form->Cmby.SetListIndex(12); },
        [&] { toggle(form->Check3); },
        [&] { toggle(form->Check4); },
        [&] { toggle(form->Check2); },
        [&] { toggle(form->Check5); },
        [&] { toggle(form->Check1); },
        [&] { form->Cmbx.SetListIndex(5); },
    };
    std::set<Rows> previews;
    for (const auto& change : changes) {
        change();
        Click(form->cmdGetFont);
        EXPECT_TRUE(previews.insert(RowsOf(Picture(kPreviewSheet))).second) << &change - changes;
    }
}

TEST_F(GeneratorCommandsTest, TheSampleFollowsTheOptions) {
    folder.Write("font.ini", "[Data]\nlstfont=DejaVu Sans\nCmbFontProp=1\n");
    Restart();
    const auto sample = [&] { return QFontInfo(As<QWidget>(form->lblFontSample).font()); };
    EXPECT_EQ(sample().family().toStdString(), "DejaVu Sans");
    EXPECT_TRUE(sample().bold());

    Click(form->Command13);
    Type(form->CmbFontSize, "12");
    // Text that matches no item counts as no style, so the bold from the settings must go.
    Type(form->CmbFontprop, "no style");
    EXPECT_EQ(sample().family().toStdString(), "VL PGothic");
    EXPECT_EQ(sample().pixelSize(), 16);
    EXPECT_FALSE(sample().bold());
}

}  // namespace
}  // namespace zelmora
