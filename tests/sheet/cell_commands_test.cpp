/*
 * Covers picking a cell, showing its magnified glyph and changing its width by typing. The parser
 * for typed widths is tested alone; the rest goes through the window. A click on a sheet chooses
 * the cell that later width changes apply to, and the saved font shows whether anything else was
 * touched. Widths appear to the user as column counts, one more than the byte in the font.
 */
#include "sheet/typed_width.h"
#include "support/window_test.h"

namespace zelmora {
namespace {

TEST(TypedWidth, TakesDecimalAndHexadecimalCountsFrom1To17) {
    // One is subtracted first, then halves go to the even number: 2.5 gives 1.5 and so 2, while
    // 1.5 gives 0.5 and so 0. By the same rule 17.5 still fits as 16, but 17.6 becomes 17 and is
    // refused.
    for (const auto& [text, widthByte] : {std::pair{"1", 0},
                                          {"17", 16},
                                          {"+06", 5},
                                          {"2.5", 2},
                                          {"1.5", 0},
                                          {".5", 0},
                                          {"3.", 2},
                                          {"17.5", 16},
                                          {"&H10", 15},
                                          {"&Ha", 9}}) {
        EXPECT_EQ(ParseTypedWidth(text), widthByte) << text;
    }
    // 257 and &H100000001 would turn into valid counts if they were cut to 8 or 32 bits before the
    // range check.
    for (const char* text :
         {"",    "0",  "0.4", "18",  "17.6", "18.5", "-3", "+",    ".",           "1.2.3",
          "1e1", "5x", " 5",  "nan", "inf",  "0x5",  "&H", "&H-1", "&H100000001", "257"}) {
        EXPECT_EQ(ParseTypedWidth(text), std::nullopt) << text;
    }
    // 400 digits exceed the range of a double.
    EXPECT_EQ(ParseTypedWidth(std::string(400, '9')), std::nullopt);
}

class CellCommandsTest : public WindowTest {
protected:
    CellCommandsTest() {
        font.SetWidth(0x0301, 5);
        font.SetWidth(0x0302, 16);
        font.SetWidth(0x0303, 255);
        OpenFont(font);
    }

    // Returns the cell number shown after the click. A click that picks nothing leaves the earlier
    // number, so such a case shows up as the old value.
    std::string PickAt(PictureIndex picture, Point pixel) {
        ClickPixel(As<QWidget>(form->Picture1[picture]), pixel);
        return form->Text5.Text();
    }

    void ChangeWidth(const std::string& text) {
        Type(form->Text4, text);
        EXPECT_THAT(Click(form->Command12), IsEmpty());
    }

    FontBytes font = FontBytes::Tidy();
};

TEST_F(CellCommandsTest, OnlyAClickOnACellOfAShownSetPicks) {
    EXPECT_EQ(PickAt(kMainSheet, {1, 1}), "");
    form->List1.SetListIndex(3);
    // Numbers count from 1 and cells are 18 pixels wide: pixel 18 still belongs to the first cell,
    // 19 to the second, and 288 = 16 * 18 to the last.
    EXPECT_EQ(PickAt(kMainSheet, {18, 18}), "1");
    EXPECT_EQ(PickAt(kMainSheet, {19, 1}), "2");
    EXPECT_EQ(PickAt(kMainSheet, {288, 288}), "256");
    EXPECT_EQ(PickAt(kPreviewSheet, {1, 19}), "17");
    EXPECT_EQ(form->Text4.Text(), "0") << "nothing has been generated";
    for (const Point pixel : {Point{0, 50}, {289, 50}, {50, 0}, {50, 289}, {50, 296}}) {
        EXPECT_EQ(PickAt(kMainSheet, pixel), "17");
    }
    EXPECT_EQ(PickAt(kMagnifiedView, {50, 50}), "17");
}

TEST_F(CellCommandsTest, APickShowsTheColumnCountAndMagnifiesThoseColumns) {
    form->List1.SetListIndex(3);
    const Rows sheet = font.Sheet(3);
    // Goes from wide to narrow, so columns left over from the glyph before would show.
    for (const auto& [cell, count] : {std::pair{3, 256}, {2, 17}, {1, 6}}) {
        ClickCell(kMainSheet, cell);
        EXPECT_EQ(form->Text4.Text(), std::to_string(count));

        Rows expected(160, std::string(160, ' '));
        for (int y = 9; y <= 151; ++y) {
            // Each column takes 8 pixels and a grid line. 6 columns end at 9 * 6 + 7 = 61 and 17
            // at exactly 160; 256 columns are cut off at the edge of the picture.
            for (int x = 9; x <= std::min(9 * count + 7, 160); ++x) {
                if (x % 9 < 8 && y % 9 < 8)
                    expected[y - 1][x - 1] = sheet[y / 9][18 * cell + x / 9];
            }
        }
        EXPECT_EQ(RowsOf(Picture(kMagnifiedView)), expected) << cell;
    }
}

TEST_F(CellCommandsTest, ChangingAWidthTouchesOnlyThatGlyph) {
    form->List1.SetListIndex(3);
    ChangeWidth("2");  // Nothing is picked yet.
    ClickCell(kMainSheet, 1);
    ChangeWidth("18");
    // 18 is refused and the box returns to the cell's real count, 6 for byte 5.
    EXPECT_EQ(form->Text4.Text(), "6");
    EXPECT_EQ(SavedFont(), font);

    for (const int count : {3, 16, 17}) {
        ChangeWidth(std::to_string(count));
        font.SetWidth(0x0301, count - 1);
        EXPECT_EQ(SavedFont(), font);
        EXPECT_EQ(RowsOf(Picture(kMainSheet)), font.Sheet(3));
    }
    EXPECT_TRUE(IsBlank(Picture(kMagnifiedView)));
}

TEST_F(CellCommandsTest, ChangingAWidthRightAfterAnOpenDoesNotEraseTheSet) {
    form->List1.SetListIndex(3);
    ClickCell(kMainSheet, 1);
    form->List1.SetListIndex(4);
    // Opening blanks the main sheet, though set 4 and the picked cell stay chosen. The width
    // change must not store that blank picture as the set's glyphs.
    OpenFont(font);
    ChangeWidth("1");
    font.SetWidth(0x0401, 0);
    EXPECT_EQ(SavedFont(), font);
}

}  // namespace
}  // namespace zelmora
