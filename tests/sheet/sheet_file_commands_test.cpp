/*
 * Drives the picture commands of the main window through real files in a temporary program folder.
 * `Click` returns the dialogs a command showed, so each test compares their texts first, then the
 * files, the visible sheet and the font the program would save. `font` is the expected content:
 * helpers that write an edited picture change it as well. The second fixture covers the folder the
 * pictures go to, read back from the question of the save-all command.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "platform/graphics/bmp_file.h"
#include "sheet/geometry.h"
#include "support/window_test.h"

namespace zelmora {
namespace {

namespace fs = std::filesystem;

class SheetFileCommandsTest : public WindowTest {
protected:
    // `font` is already initialised here, because member initialisers run before the constructor
    // body.
    SheetFileCommandsTest() { OpenFont(font); }

    Rows PictureFile(const std::string& name) const {
        return RowsOf(LoadBmp(folder.Path(name), BlankSheet()));
    }

    void WritePicture(const std::string& name, const Rows& rows) const {
        Surface sheet = BlankSheet();
        Paint(sheet, {1, 1}, rows);
        folder.Write(name, EncodeBmp(sheet));
    }

    // The picture of a set with one more change to `font`.
    void WriteEditedPicture(const std::string& name, int set) {
        // Width 15 shows all sixteen columns, so the whole pattern gets into the picture. The
        // second cell of a set is never code 0 or 65535, which share a byte.
        font.SetWidth(256 * set + 1, 15);
        font.SetGlyph(256 * set + 1, Rows(16, "#..#..#..#..#..#"));
        WritePicture(name, font.Sheet(set));
    }

    void WriteTruncatedPicture(const std::string& name) const {
        // A blank sheet with its end cut off: if the program decoded it in spite of the error, the
        // set would lose its glyphs and `SavedFont()` would show it.
        WritePicture(name, {});
        fs::resize_file(folder.Path(name), 200'000);
    }

    FontBytes font = FontBytes::Tidy();
};

TEST_F(SheetFileCommandsTest, TheSingleCommandsNeedASet) {
    EXPECT_THAT(Click(form->Command4), IsEmpty());
    EXPECT_THAT(Click(form->Command5), IsEmpty());
}

TEST_F(SheetFileCommandsTest, SaveAsksOnlyBeforeOverwritingAndNeverWritesABlankedSheet) {
    const std::string path = folder.Path("012.bmp");
    const std::string question = "確認|" + path + "を上書き作成します。";
    const std::string report = "Zelmora|" + path + "に保存しますた";
    form->List1.SetListIndex(12);
    EXPECT_THAT(Click(form->Command4), ElementsAre(report));

    const FontBytes other = FontBytes::Noise(2);
    OpenFont(other);
    EXPECT_THAT(Click(form->Command4, {.cancel = true}), ElementsAre(question));
    {
        // Too small for a picture, so the write fails midway; the file must still hold the earlier
        // picture afterwards.
        const FileSizeLimit limit(100'000);
        EXPECT_THAT(Click(form->Command4), ElementsAre(question, ErrorAbout(path)));
    }
    EXPECT_EQ(PictureFile("012.bmp"), font.Sheet(12));

    // Opening blanks the sheet again, so this save has to draw set 12 itself instead of writing
    // what is on view.
    OpenFont(other);
    EXPECT_THAT(Click(form->Command4), ElementsAre(question, report));
    EXPECT_EQ(PictureFile("012.bmp"), other.Sheet(12));
}

TEST_F(SheetFileCommandsTest, OpenDecodesOnlyAReadablePicture) {
    const std::string path = folder.Path("012.bmp");
    const std::string question = "確認|" + path + "を読み込みます。";
    form->List1.SetListIndex(12);
    EXPECT_THAT(Click(form->Command5), ElementsAre("Error|" + path + "がみつかりません"));

    WriteTruncatedPicture("012.bmp");
    OpenFont(font);
    EXPECT_THAT(Click(form->Command5, {.cancel = true}), ElementsAre(question));
    EXPECT_THAT(Click(form->Command5), ElementsAre(question, ErrorAbout(path)));
    EXPECT_EQ(RowsOf(Picture(kMainSheet)), font.Sheet(12));
    EXPECT_EQ(SavedFont(), font);

    // This changes `font` too, so the last comparison holds only if the picture was really
    // decoded.
    WriteEditedPicture("012.bmp", 12);
    EXPECT_THAT(Click(form->Command5), ElementsAre(question, kDone));
    EXPECT_EQ(SavedFont(), font);
}

TEST_F(SheetFileCommandsTest, NothingOfTheOldSetIsLeftWhereAPictureDoesNotReach) {
    Surface dot({2, 2}, kBackground);
    // The second pixel of the second row is column 0, row 0 of the first cell, just inside its
    // border.
    dot.SetPixel({2, 2}, kInk);
    folder.Write("012.bmp", EncodeBmp(dot));
    form->List1.SetListIndex(12);
    Click(form->Command5);

    // Where the picture ends, widths read as 0. Width 0 still shows column 0, so old ink there has
    // to go as well.
    for (int code = 0x0C00; code <= 0x0CFF; ++code) font.ClearToOneColumn(code);
    font.SetInk(0x0C00, 0, 0, true);
    EXPECT_EQ(SavedFont(), font);
}

TEST_F(SheetFileCommandsTest, AWholeFontTravelsThroughItsPictures) {
    form->List1.SetListIndex(0);
    // Set 0 is selected but its sheet is blank after opening, so the loop must draw it although
    // the selection does not change.
    OpenFont(font);
    EXPECT_THAT(Click(form->Command9), ElementsAre("確認|" + folder.Path() + "にすべて保存します。",
                                                   kDone + "不必要な物は削除してください。"));
    EXPECT_EQ(PictureFile("000.bmp"), font.Sheet(0));
    EXPECT_EQ(form->Text1.Text(), "255");

    // The glyphs and widths are all different, but the tail is that of `font`: pictures do not
    // carry it, and the final comparison includes it.
    const FontBytes other{std::string(FontBytes::kFullSize, 'x') +
                          font.bytes.substr(FontBytes::kFullSize)};
    const std::string question = "確認|" + folder.Path() + "から存在するBMPのみ読み込みます。";
    OpenFont(other);
    EXPECT_THAT(Click(form->Command10, {.cancel = true}), ElementsAre(question));
    EXPECT_EQ(SavedFont(), other);
    EXPECT_THAT(Click(form->Command10), ElementsAre(question, kDone));
    EXPECT_EQ(SavedFont(), font);
}

TEST_F(SheetFileCommandsTest, OpenAllGoesOnAfterFailuresAndLeavesTheLastPictureAsLoaded) {
    WriteTruncatedPicture("003.bmp");
    folder.Write("005.bmp", "no picture");
    WriteEditedPicture("009.bmp", 9);
    Rows scribbled = font.Sheet(255);
    // A border pixel belongs to no glyph. It stays visible only if the sheet is not redrawn from
    // the font, and it must not alter the font.
    scribbled[0][0] = '#';
    WritePicture("255.bmp", scribbled);

    EXPECT_THAT(Click(form->Command10), ElementsAre(StartsWith("確認|"), ErrorAbout("003 005\n")));
    EXPECT_EQ(RowsOf(Picture(kMainSheet)), scribbled);
    EXPECT_EQ(SavedFont(), font);
}

TEST_F(SheetFileCommandsTest, SaveAllStopsAtAFailureAndLetsGoOfTheWindow) {
    // A folder of that name makes writing the third picture fail. The first two stay, and no
    // fourth is begun.
    fs::create_directory(folder.Path("002.bmp"));
    EXPECT_THAT(Click(form->Command9), ElementsAre(StartsWith("確認|"), ErrorAbout("002.bmp")));
    EXPECT_THAT(folder.Names(),
                ElementsAre("000.bmp", "001.bmp", "002.bmp", "font.dat", "font.ini"));
    EXPECT_TRUE(As<QWidget>(form->List1).isEnabled());
    EXPECT_EQ(SavedFont(), font);
}

TEST_F(SheetFileCommandsTest, NothingElseHappensDuringALoop) {
    int attempts = 0;
    QTimer meddler;
    QObject::connect(&meddler, &QTimer::timeout, [&] {
        // The disabled list shows that the loop is running. `attempts` is counted only then, so a
        // count above 0 proves that the meddling took place, and only the first firing does any.
        if (As<QWidget>(form->List1).isEnabled() || attempts++ > 0) return;
        As<QAbstractButton>(form->Command1).click();
        As<QAction>(form->mnuOpenAllBMP).trigger();
        QTest::mouseClick(&As<QWidget>(form->Check2), Qt::LeftButton);
        ClickCell(kMainSheet, 0);
        form->window.Close();
    });
    meddler.start(0);
    // A dialog opened by the meddling would appear in this list as an extra element.
    EXPECT_THAT(Click(form->Command9), ElementsAre(StartsWith("確認|"), StartsWith(kDone)));
    EXPECT_GT(attempts, 0);
    EXPECT_FALSE(form->Check2.IsChecked());
    EXPECT_EQ(form->Text5.Text(), "");
    EXPECT_TRUE(As<QWidget>(form->window).isVisible());
}

class BmpFolderTest : public WindowTest {
protected:
    BmpFolderTest() { fs::create_directory(folder.Path("bmp")); }

    Dialogs Choose(const std::string& name) {
        return Click(form->Command6, {.path = folder.Path(name)});
    }

    // Cancelling the save-all question reveals the current folder without writing a picture.
    void ExpectFolder(const std::string& path) {
        EXPECT_THAT(Click(form->Command9, {.cancel = true}),
                    ElementsAre("確認|" + path + "にすべて保存します。"));
    }
};

TEST_F(BmpFolderTest, AnyNameInAnExistingFolderChoosesItForGood) {
    // Only the folder part of the chosen name counts: `x` exists in neither case, yet the second
    // choice is accepted.
    EXPECT_THAT(Choose("missing/x"), ElementsAre(kFileDialog, ErrorAbout("missing/")));
    ExpectFolder(folder.Path());
    EXPECT_THAT(Choose("bmp/x"), ElementsAre(StartsWith("file|" + folder.Path() + "|*.*|"),
                                             "確認|" + folder.Path("bmp/") + " に設定しますた"));
    ExpectFolder(folder.Path("bmp/"));
    // The name between the last two bars is empty, so `x` has not slipped into the font dialog.
    EXPECT_THAT(Click(form->Command1), ElementsAre(HasSubstr("/||")));
    Restart();
    ExpectFolder(folder.Path("bmp/"));
}

TEST_F(BmpFolderTest, ATypedFolderIsEnteredAndThenChosen) {
    folder.Write("bmp/000.bmp", "");
    const auto typeAndConfirmTwice = [&](QWidget& dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(dialog.findChild<QLineEdit*>("fileNameEdit"), folder.Path("bmp").c_str());
        // Waits for the list of completions, so that it cannot pop up after the first `accept()`
        // and get in the way of the second.
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        dynamic_cast<QDialog&>(dialog).accept();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "it would swallow a click";
        // The first `accept()` only enters the typed folder; this one chooses it.
        dynamic_cast<QDialog&>(dialog).accept();
        dialog.close();
    };
    Click(form->Command6, {.inWindow = typeAndConfirmTwice});
    ExpectFolder(folder.Path("bmp/"));
}

TEST_F(BmpFolderTest, TheProgramFolderStandsInForOneThatIsGoneOrCannotBeStored) {
    // The path has no final slash. With `-gone/` added it names a missing folder; without, the
    // program must add the slash itself.
    const std::string settings = "[Data]\nSTShow=4\nSaveBMPpath=" + folder.Path("bmp");
    folder.Write("font.ini", settings + "-gone/");
    Restart();
    ExpectFolder(folder.Path());

    // Settings that can be read but not written: the stored folder is used at the start, but
    // choosing one fails and falls back to the program folder, even though `bmp/` exists.
    fs::permissions(folder.Write("font.ini", settings), fs::perms::owner_read);
    Restart();
    ExpectFolder(folder.Path("bmp/"));
    EXPECT_THAT(Choose("bmp/x"), ElementsAre(kFileDialog, "Error|ディレクトリ設定に失敗しますた"));
    ExpectFolder(folder.Path());
}

}  // namespace
}  // namespace zelmora
