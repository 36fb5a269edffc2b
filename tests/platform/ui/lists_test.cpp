/*
 * Drives list and combo boxes with real key presses and mouse clicks and records the index seen by
 * the handler. One fixture serves both kinds of list. A choice has to run the handler whether or
 * not it changes the index, and by code as well as by the user.
 */
#include "platform/ui/lists.h"

#include <QListWidget>
#include <QTest>

#include "support/window_test.h"

namespace zelmora {
namespace {

template <typename List>
class Lists : public testing::Test {
protected:
    Lists() {
        for (const char* item : {"1", "10", "a"}) list.AddItem(item);
        list.OnClick([this] { choices.push_back(list.ListIndex()); });
        window.Show();
        // Simulated keys need an active window with focus, hence the wait before a test starts.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&As<QWidget>(window)));
    }

    // Must be declared before the list, which is built inside it and has to be destroyed first.
    MainWindow window{"window", "", {200, 200}};
    List list{window, "list", {0, 0, 100, 100}};
    std::vector<int> choices;
};

using ListBoxTest = Lists<ListBox>;
using ComboBoxTest = Lists<ComboBox>;

TEST_F(ListBoxTest, EveryChoiceRunsTheHandlerOnceChangedOrNot) {
    QListWidget& widget = As<QListWidget>(list);
    widget.setFocus(Qt::TabFocusReason);
    // Gaining the focus alone must not choose an item.
    EXPECT_EQ(list.ListIndex(), ChoiceList::kNoItem);

    QTest::keyClick(&widget, Qt::Key_Down);
    QTest::keyClick(&widget, Qt::Key_Home);
    const QPoint second = widget.visualItemRect(widget.item(1)).center();
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, second);
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, second);
    list.SetEnabled(false);
    list.SetListIndex(2);
    list.SetListIndex(2);
    // Down and Home both give 0, the two clicks give 1 twice, and setting 2 twice counts twice,
    // even while the list is disabled.
    EXPECT_THAT(choices, ElementsAre(0, 0, 1, 1, 2, 2));
}

TEST_F(ListBoxTest, TheUserCannotClearTheSelection) {
    QListWidget& widget = As<QListWidget>(list);
    list.SetListIndex(1);
    const QPoint second = widget.visualItemRect(widget.item(1)).center();
    // Tries a Ctrl+click on the chosen item, a click below the last item, and two keys that could
    // change the selection.
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, Qt::ControlModifier, second);
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, QPoint(10, 80));
    QTest::keyClick(&widget, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_THAT(choices, testing::Each(1));
}

TEST_F(ComboBoxTest, TypedTextChoosesOnlyAnEqualItemAndAddsNone) {
    // "A" differs from "a" in case only, "100" merely begins like an item, and "1" must not be
    // completed to "10".
    for (const auto& [text, index] : {std::pair{"10", 1}, {"1", 0}, {"A", -1}, {"100", -1}}) {
        Type(list, text);
        QTest::keyClick(&As<QWidget>(list), Qt::Key_Return);
        EXPECT_EQ(list.ListIndex(), index) << text;
        EXPECT_EQ(choices.back(), index) << text;
    }
    // An editable QComboBox by default adds typed text as an item on Return.
    EXPECT_EQ(list.Count(), 3);
    list.SetListIndex(1);
    EXPECT_EQ(list.ChosenItem(), "10");
}

}  // namespace
}  // namespace zelmora
