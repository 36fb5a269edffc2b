/*
 * Drives opening and saving of font files through the window. A save joins two sources: the glyphs
 * and widths held in memory, and the tail, meaning whatever follows `kFullSize` bytes in the
 * opened file, read from disk at that moment. Many tests therefore change, move or delete the
 * opened file between opening and saving. Failures are judged by the last dialog and by what is
 * left in the folder.
 */
#include <QAbstractButton>
#include <QDialog>
#include <QProgressBar>
#include <filesystem>

#include "support/window_test.h"

namespace zelmora {
namespace {

namespace fs = std::filesystem;

const std::string kFilter = "|バイナリファイル(*.dat;*.bin)";
// Matches by the file name in the question, so it suits only targets that end in `.dat`.
const auto kOverwriteQuestion = HasSubstr(".dat");

class FontFileCommandsTest : public WindowTest {
protected:
    Dialogs SaveAs(const std::string& name) {
        return Click(form->Command7, {.path = folder.Path(name)});
    }
    FontBytes File(const std::string& name) const { return {folder.Read(name)}; }
    std::string Directory() const { return Settings(folder.Path()).Get("Directory"); }

    const FontBytes font = FontBytes::Noise();
};

TEST_F(FontFileCommandsTest, SavingGivesTheSameBytesUnderAnyName) {
    OpenFont(font);
    // Longer than the font, so any old bytes left behind the new ones would show. The last save
    // goes to the very file its tail is read from.
    folder.Write("other.dat", std::string(3'000'000, 'x'));
    EXPECT_THAT(SaveAs("no extension"), ElementsAre(kFileDialog, kDone));
    EXPECT_THAT(SaveAs("other.dat"), ElementsAre(kFileDialog, kOverwriteQuestion, kDone));
    EXPECT_THAT(SaveAs("font.dat"), ElementsAre(kFileDialog, kOverwriteQuestion, kDone));
    for (const char* name : {"no extension", "other.dat", "font.dat"}) EXPECT_EQ(File(name), font);
}

TEST_F(FontFileCommandsTest, EverySaveCopiesTheOpenedFileAsItNowIsOnDisk) {
    OpenFont(font);
    // The opened file stays the source of the tail after a save under another name.
    SaveAs("first.dat");
    const std::string tail = FontBytes::Noise(2).bytes;  // Longer than one block.
    // The `x` bytes stand where the font belongs and must not reach the result; only the new tail
    // may.
    folder.Write("font.dat", std::string(FontBytes::kFullSize, 'x') + tail);
    EXPECT_EQ(SavedFont(), FontBytes{font.bytes.substr(0, FontBytes::kFullSize) + tail});
}

TEST_F(FontFileCommandsTest, OpeningBlanksTheSheetsAndKeepsTheSelection) {
    EXPECT_THAT(SaveAs("nothing open.dat"), IsEmpty());
    form->List1.SetListIndex(7);
    ClickCell(kMainSheet, 0);
    // Without a path the dialog is cancelled, which must leave the sheet as it is.
    Click(form->Command1);
    EXPECT_FALSE(IsBlank(Picture(kMainSheet))) << "after Cancel";
    EXPECT_FALSE(As<QWidget>(form->Picture3).isVisible());

    OpenFont(font);
    EXPECT_TRUE(IsBlank(Picture(kMainSheet)) && IsBlank(Picture(kMagnifiedView)));
    EXPECT_EQ(form->Text1.Text(), "7");
    EXPECT_TRUE(As<QWidget>(form->Picture3).isVisible());
    EXPECT_EQ(As<QProgressBar>(form->ProgressBar1).value(), 65536);
}

TEST_F(FontFileCommandsTest, TheDialogRemembersFolderAndName) {
    const std::string opened = folder.Write("in/a.dat", "");
    fs::create_directory(folder.Path("out"));
    EXPECT_THAT(Click(form->Command1, {.path = opened}),
                ElementsAre("file|" + folder.Path() + "|" + kFilter));
    // The dialog starts with the folder and name of the opened file. After the save the folder
    // setting follows the target.
    EXPECT_THAT(SaveAs("out/b.dat"),
                ElementsAre("file|" + folder.Path("in/") + "|" + opened + kFilter, kDone));
    EXPECT_EQ(Directory(), folder.Path("out/"));

    // A remembered folder that no longer exists gives way to the program folder.
    fs::remove_all(folder.Path("out"));
    EXPECT_THAT(Click(form->Command1), ElementsAre(StartsWith("file|" + folder.Path() + "|")));
}

TEST_F(FontFileCommandsTest, WalkingToAnotherFolderTakesTheNameAlong) {
    Click(form->Command1, {.path = folder.Write("in/a.dat", font.bytes)});
    // Only the folder changes before accepting, so `a.dat` has to land one level up under its old
    // name.
    const auto walkUpAndSave = [](QWidget& dialog) {
        dialog.findChild<QAbstractButton*>("toParentButton")->click();
        dynamic_cast<QDialog&>(dialog).accept();
    };
    EXPECT_THAT(Click(form->Command7, {.inWindow = walkUpAndSave}), ElementsAre(kDone));
    EXPECT_EQ(File("a.dat"), font);
}

TEST_F(FontFileCommandsTest, ANameWithQuotesIsNotMistakenForAnother) {
    OpenFont(font);
    EXPECT_THAT(SaveAs("my \"best\" font.dat"), ElementsAre(kFileDialog, ErrorAbout("best")));
    EXPECT_THAT(folder.Names(), ElementsAre("font.dat", "font.ini"));
}

TEST_F(FontFileCommandsTest, AnUnreadableFileLeavesTheOpenedFontInPlace) {
    OpenFont(font);
    // The first name looks like markup and must appear literally in the message. The second never
    // ends, so reading until the end of the file would not return.
    for (const std::string& path : {folder.Path("<b>missing.dat"), std::string("/dev/zero")}) {
        EXPECT_THAT(Click(form->Command1, {.path = path}),
                    ElementsAre(kFileDialog, ErrorAbout(path)));
    }
    EXPECT_THAT(Click(form->Command7), ElementsAre(HasSubstr(folder.Path("font.dat"))));
    EXPECT_EQ(SavedFont(), font);
}

TEST_F(FontFileCommandsTest, AFailedSaveIsReportedAndChangesNothing) {
    OpenFont(font);
    folder.Write("out/old.dat", "old");
    fs::permissions(folder.Write("out/locked.dat", "locked"), fs::perms::owner_read);
    // An overwrite question comes first for existing targets, so only the last dialog is compared.
    EXPECT_THAT(SaveAs("out/locked.dat").back(), ErrorAbout("locked.dat"));
    for (const char* name : {"out/new.dat", "out/old.dat", "font.dat"}) {
        // 1,048,576 bytes is less than half a font, so each write breaks off midway. Neither a
        // damaged target nor a partial file may remain, and the folder setting must not move.
        const FileSizeLimit limit(1 << 20);
        EXPECT_THAT(SaveAs(name).back(), ErrorAbout(name));
    }
    EXPECT_EQ(File("font.dat"), font);
    EXPECT_EQ(folder.Read("out/old.dat") + folder.Read("out/locked.dat"), "oldlocked");
    EXPECT_THAT(folder.Names(), ElementsAre("font.dat", "font.ini", "out"));
    EXPECT_THAT(folder.Names("out"), ElementsAre("locked.dat", "old.dat"));
    EXPECT_EQ(Directory(), folder.Path());
}

TEST_F(FontFileCommandsTest, AFirmwareIsNotSavedWhileTheFileWithItsTailIsGone) {
    // One byte beyond the font is the shortest possible tail.
    const FontBytes firmware{font.bytes.substr(0, FontBytes::kFullSize + 1)};
    OpenFont(firmware);
    Click(form->Command1, {.path = folder.Path("missing.dat")});  // Must not forget the tail.
    fs::rename(folder.Path("font.dat"), folder.Path("backup.dat"));
    // The font in memory is complete, but without its tail a save would cut the firmware short. So
    // every name is refused, even the file's own and that of the renamed file which holds the
    // tail.
    for (const char* name : {"font.dat", "new.dat", "backup.dat", "gone/new.dat"}) {
        EXPECT_THAT(SaveAs(name).back(),
                    AllOf(ErrorAbout(folder.Path("font.dat")), HasSubstr("Save All BMP")));
    }
    EXPECT_THAT(folder.Names(), ElementsAre("backup.dat", "font.ini"));

    fs::rename(folder.Path("backup.dat"), folder.Path("font.dat"));
    EXPECT_EQ(SavedFont(), firmware);
}

TEST_F(FontFileCommandsTest, AVanishedFileWithoutATailCanStillBeSavedUnderItsOwnName) {
    const FontBytes fontOnly{font.bytes.substr(0, FontBytes::kFullSize)};
    OpenFont(font);
    // The first font has a tail and the second has none, so what was known about the first must be
    // forgotten.
    OpenFont(fontOnly);
    fs::remove(folder.Path("font.dat"));
    folder.Write("other.dat", "old");
    // Under another name the missing source still counts as an error, and the old target survives.
    EXPECT_THAT(SaveAs("other.dat").back(), AllOf(ErrorAbout("other.dat"), HasSubstr("font.dat")));
    EXPECT_EQ(folder.Read("other.dat"), "old");

    // `alias/font.dat` is the opened file by another route. It has to be recognised although the
    // file itself no longer exists.
    fs::create_directory_symlink(".", folder.Path("alias"));
    EXPECT_EQ(SaveAs("alias/font.dat").back(), kDone);
    EXPECT_EQ(File("font.dat"), fontOnly);
}

}  // namespace
}  // namespace zelmora
