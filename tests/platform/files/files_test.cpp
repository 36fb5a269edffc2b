/*
 * Checks file tests and file replacement against real links, pipes and folders in a temporary
 * folder. Replacement has to follow links, keep permissions and leave no helper file behind,
 * whether it succeeds or fails. Listing the folder at the end of a test is what reveals such
 * leftovers.
 */
#include "platform/files/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/failure.h"
#include "platform/files/replace_file.h"
#include "support/temp_folder.h"

namespace zelmora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(Files, OnlyRegularFilesAreFilesAndOnlyFoldersAreFolders) {
    const TempFolder folder;
    folder.Write("sub/file", "");
    fs::create_symlink("sub/file", folder.Path("link"));
    fs::create_symlink("nothing", folder.Path("dangling"));
    // Opening a pipe for reading waits for a writer, so a read that did not refuse it would hang
    // the test.
    mkfifo(folder.Path("pipe").c_str(), 0600);

    for (const std::string name : {"sub/file", "link", "sub", "dangling", "pipe", "missing"}) {
        SCOPED_TRACE(name);
        const bool isFile = name == "sub/file" || name == "link";
        EXPECT_EQ(FileExists(folder.Path(name)), isFile);
        EXPECT_EQ(FolderExists(folder.Path(name)), name == "sub");
        if (!isFile) {
            EXPECT_THROW(ReadBlock(folder.Path(name), 0, 1), Failure);
        }
    }
    EXPECT_FALSE(FolderExists(""));
}

TEST(ReplaceFile, FollowsLinksAndKeepsPermissions) {
    const TempFolder folder;
    // Write permission for others is something the usual umask takes from new files, so it
    // survives only if it is copied on purpose.
    const auto permissions = static_cast<fs::perms>(0646);
    fs::permissions(folder.Write("sub/real", "old"), permissions);
    fs::create_symlink("sub/real", folder.Path("link"));
    // The target does not exist yet. Writing through the link must create it and leave the link a
    // link.
    fs::create_symlink("sub/new", folder.Path("dangling"));

    ReplaceFile(folder.Path("link"), "first");
    ReplaceFile(folder.Path("dangling"), "second");

    EXPECT_TRUE(fs::is_symlink(folder.Path("link")) && fs::is_symlink(folder.Path("dangling")));
    EXPECT_EQ(folder.Read("sub/real"), "first");
    EXPECT_EQ(folder.Read("sub/new"), "second");
    EXPECT_EQ(fs::status(folder.Path("sub/real")).permissions(), permissions);
    EXPECT_THAT(folder.Names("sub"), ElementsAre("new", "real"));
}

TEST(ReplaceFile, RefusesWhatItMustNotReplace) {
    const TempFolder folder;
    // Renaming over a file needs rights on its folder and not on the file, so a read-only target
    // has to be refused explicitly.
    fs::permissions(folder.Write("read-only", "old"), fs::perms::owner_read);
    fs::create_directory(folder.Path("folder"));
    fs::create_symlink("loop", folder.Path("loop"));
    mkfifo(folder.Path("pipe").c_str(), 0600);

    for (const char* name : {"read-only", "folder", "loop", "pipe", "missing/file"}) {
        EXPECT_THROW(ReplaceFile(folder.Path(name), "new"), Failure) << name;
    }
    EXPECT_EQ(folder.Read("read-only"), "old");
    EXPECT_THAT(folder.Names(), ElementsAre("folder", "loop", "pipe", "read-only"));
}

TEST(ReplaceFile, ReportsAFailureOfTheVeryLastStep) {
    const TempFolder folder;
    {
        FileReplacement file(folder.Path("target"));
        file.Write("new");
        // The folder appears after the replacement was set up, so early checks have passed and
        // only the final step can fail. The inner block ends the replacement's life before the
        // names are listed.
        fs::create_directory(folder.Path("target"));
        EXPECT_THROW(file.Commit(), Failure);
    }
    EXPECT_THAT(folder.Names(), ElementsAre("target"));
}

}  // namespace
}  // namespace zelmora
