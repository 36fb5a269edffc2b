#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/application.h"
#include "support/temp_folder.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);

    // Qt's file dialog keeps a history there, and the tests must leave no mark in the user's.
    const zelmora::TempFolder home;
    setenv("XDG_CONFIG_HOME", home.Path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.Path().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const zelmora::Application application("Zelmora");
    return RUN_ALL_TESTS();
}
