// The two roads of a font through the real executable, judged by the bytes that it saves.
#include <gmock/gmock.h>

#include "support/desktop.h"
#include "support/font_bytes.h"
#include "support/tools.h"

namespace zelmora {
namespace {

// The font member is first the input and then the expected result. Open writes its bytes as they
// are at that moment, so a change made before Open reaches the program, and one made after it is
// what the program must bring about itself.
class Road : public testing::Test {
protected:
    void Open(Desktop& desktop) {
        desktop.Click(spot::kOpen);
        desktop.ChooseFile("開く", folder.Write("firmware/in.dat", font.bytes));
    }

    FontBytes SaveAndClose(Desktop& desktop) {
        desktop.PressInMainWindow({"alt+f", "s"});
        desktop.ChooseFile("名前を付けて保存", folder.Path("firmware/out.dat"));
        desktop.Accept("確認");
        desktop.Click(spot::kClose);
        desktop.Accept("確認");
        EXPECT_EQ(desktop.AwaitExit(), 0);
        return {folder.Read("firmware/out.dat")};
    }

    TempFolder folder;
    FontBytes font = FontBytes::Tidy();
};

TEST_F(Road, OfAnEdit) {
    // 7 and 15 differ only in bit 3, so the single black pixel drawn into the strip below turns
    // the one width into the other.
    font.SetWidth(0x0211, 7);
    Desktop desktop(folder);
    desktop.Accept("SPECIAL THANKS");
    Open(desktop);
    desktop.Click(spot::kFirstSet);
    desktop.Press({"Down", "Down"});
    desktop.Click(spot::kSaveBmp);
    desktop.Accept("Zelmora");

    // Cell 17: its top row black, the next one white, and bit 3 of its width set.
    RunTool("mogrify",
            {"+antialias", "-fill", "black", "-draw", "line 19,19 34,19", "-draw", "point 17,292",
             "-fill", "white", "-draw", "line 19,20 34,20", folder.Path("002.bmp")});
    font.SetWidth(0x0211, 15);
    for (int column = 0; column < 16; ++column) {
        font.SetInk(0x0211, column, 0, true);
        font.SetInk(0x0211, column, 1, false);
    }
    desktop.Click(spot::kOpenBmp);
    desktop.Accept("確認");
    desktop.Accept("確認");

    EXPECT_EQ(SaveAndClose(desktop), font);
    // The test never touched the size list, so closing stores its default, 10 points at position
    // 5.
    EXPECT_THAT(folder.Read("font.ini"), testing::HasSubstr("CmbFontSize=5"));
}

TEST_F(Road, OfAGeneration) {
    folder.Write("font.ini",
                 "[Data]\nSTShow=4\nlstfont=Unifont\nCmbFontSize=7\nCmbx=11\nCmby=11\nC1Value=0\n");
    // The blank takes cell 0, so the character lands in cell 1.
    folder.Write("fonts/000.txt", " 亜");
    folder.Write("fonts/001.txt", "外");  // Before the range.
    // The second character would go to cell 1, which is unchecked before the range is applied, so
    // its glyph must not change.
    folder.Write("fonts/002.txt", "宇外");
    folder.Write("fonts/255.txt", "\x89\x69");
    const std::pair<int, char32_t> generated[] = {
        {0x0001, U'亜'}, {0x0200, U'宇'}, {0xFF00, U'永'}};
    for (const auto& [code, kanji] : generated) font.SetWidth(code, 15);

    Desktop desktop(folder);
    Open(desktop);
    desktop.Click(spot::kFirstSet);
    desktop.Click(spot::kGenerate);
    // Set 0 is applied by itself while cell 1 is still checked, which gives code 0x0001 its glyph.
    desktop.Click(spot::kApply);
    desktop.Accept("確認");
    desktop.Accept("確認");

    desktop.Click(spot::kChooseCells);
    desktop.AwaitDialog("CheckBox");
    // Neither key may close the dialog, or the clicks that follow would miss it.
    desktop.Press({"Escape", "alt+F4"});
    desktop.ClickInDialog({37, 19});    // Cell 1.
    desktop.ClickInDialog({336, 288});  // OK.
    desktop.Click(spot::kRangeStart);
    desktop.Press({"Down", "Down"});
    desktop.Click(spot::kApplyRange);
    desktop.Accept("確認");
    desktop.Accept("確認");

    for (const auto& [code, kanji] : generated) font.SetGlyph(code, UnifontBitmap(kanji));
    EXPECT_EQ(SaveAndClose(desktop), font);
}

}  // namespace
}  // namespace zelmora
