/*
 * Shows the form and works on it from a callback while Show is still running, then checks the
 * flags, the drawn frames and the ways in which the window may close.
 */
#include "generator/form2.h"

#include <QAbstractButton>
#include <QTest>
#include <QWindow>

#include "sheet/geometry.h"
#include "support/window_test.h"

namespace zelmora {
namespace {

class Form2Test : public testing::Test {
protected:
    void ShowAnd(const std::function<void()>& work) {
        const auto inWindow = [&](QWidget& shown) {
            window = &shown;
            picture = shown.findChild<QWidget*>("Picture1(0)");
            work();
            // Closes a window that the work left open, so that Show can return.
            if (shown.isVisible()) Press("Command4");
        };
        Answering({.inWindow = inWindow}, [&] { form.Show(Surface(kSheetSize, kInk)); });
    }

    void Press(const char* button) { window->findChild<QAbstractButton*>(button)->click(); }

    Form2 form;
    QWidget* window = nullptr;
    QWidget* picture = nullptr;
};

TEST_F(Form2Test, ClicksAndButtonsSetTheFlags) {
    ShowAnd([&] {
        // The 16 cells of 18 pixels cover 1 to 288, so clicks at 0 and 289 hit the border and
        // change no flag.
        for (const Point border : {Point{0, 30}, {289, 30}, {30, 0}, {30, 289}}) {
            ClickPixel(*picture, border);
        }
        EXPECT_TRUE(form.Flags().all());
        Press("Command2");
        // The first and third clicks are both in cell 0, so the third takes the first back. The
        // others hit cells 1 and 255.
        for (const Point pixel : {Point{1, 1}, {19, 1}, {18, 18}, {288, 288}}) {
            ClickPixel(*picture, pixel);
        }
        EXPECT_EQ(form.Flags(), ApplyFlags().set(1).set(255));
        Press("Command3");
    });
    ShowAnd([&] {
        // The inverted flags must outlast the closing and the second Show.
        EXPECT_EQ(form.Flags(), ~ApplyFlags().set(1).set(255));
        Press("Command1");
    });
    EXPECT_TRUE(form.Flags().all());
}

TEST_F(Form2Test, EachCellHasAFrameTwoPixelsWideInItsFlagsColour) {
    ShowAnd([&] {
        ClickPixel(*picture, {19, 1});
        const QImage shown = picture->grab(QRect(2, 2, 36, 18)).toImage();
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 36; ++x) {
                // The frame takes pixels 0, 1, 16 and 17 of a cell, which leaves 14 for the ink of
                // the sheet.
                const bool inside = x % 18 >= 2 && x % 18 < 16 && y >= 2 && y < 16;
                const QRgb frame = x < 18 ? qRgb(0, 1, 254) : qRgb(255, 0, 0);
                ASSERT_EQ(shown.pixel(x, y), inside ? qRgb(0, 0, 0) : frame) << x << "," << y;
            }
        }
    });
}

TEST_F(Form2Test, TheUserClosesItByOkAloneButTheProgramCanEndIt) {
    ShowAnd([&] {
        QTest::keyClick(window, Qt::Key_Escape);
        QCloseEvent closeBox;
        // A close event sent to the native window must be refused like Escape, while
        // closeAllWindows must get through.
        QCoreApplication::sendEvent(window->windowHandle(), &closeBox);
        EXPECT_TRUE(window->isVisible());
        QApplication::closeAllWindows();
        EXPECT_FALSE(window->isVisible());
    });
}

}  // namespace
}  // namespace zelmora
