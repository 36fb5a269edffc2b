/*
 * Builds the main window, the modal windows and the menus on Qt widgets. A main window takes its
 * final size in Show, and its closing is refused while input is held; otherwise the close runs the
 * unload handler. ShowModal blocks its caller in a nested event loop, which ends when the program
 * hides the window. Menus hang on the main window's menu bar, and their items pass clicks on
 * through RunHandler.
 */
#include "platform/ui/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include "platform/graphics/internal/qt_values.h"
#include "platform/ui/internal/native.h"
#include "platform/ui/internal/theme.h"

namespace zelmora {
namespace {

// CustomizeWindowHint drops Qt's default title bar, so that the hints named here decide what it
// has. The main window adds the minimise button.
constexpr Qt::WindowFlags kTitleBar = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

class FormWidget : public QMainWindow {
public:
    FormWidget(const char* caption, Qt::WindowFlags flags) {
        setWindowFlags(flags | kTitleBar);
        setWindowTitle(caption);
        setCentralWidget(new QWidget);
        // Child controls inherit the font from the central widget, while the menu bar beside it
        // keeps its own.
        centralWidget()->setFont(ControlFont());
    }

    void ShowCentredOn(const QScreen& screen) {
        // The size must be final by now. On a free area of 1920 by 1040 at the origin, a window of
        // 400 by 300 goes to (959 - 199, 519 - 149), that is (760, 370).
        move(screen.availableGeometry().center() - rect().center());
        show();
    }
};

class MainWidget : public FormWidget {
public:
    MainWidget(const char* caption, Size clientArea)
        : FormWidget(caption, Qt::Window | Qt::WindowMinimizeButtonHint) {
        // Some desktops would otherwise move the menu bar out of the window to the top of the
        // screen.
        menuBar()->setNativeMenuBar(false);
        centralWidget()->setFixedSize(clientArea.width, clientArea.height);
    }

    Handler onUnload;

protected:
    void closeEvent(QCloseEvent* event) override {
        // A refused close leaves the window open and does not run the unload handler.
        // SetView::ForEachSet relies on this while its loop yields to events.
        event->setAccepted(!IsInputHeld());
        if (event->isAccepted()) RunHandler(onUnload);
    }
};

class ModalWidget : public FormWidget {
public:
    ModalWidget(const char* caption, Size clientArea) : FormWidget(caption, Qt::Dialog) {
        setWindowModality(Qt::ApplicationModal);
        resize(clientArea.width, clientArea.height);
    }

    // Started by ShowModal and ended by hideEvent.
    QEventLoop showing;

protected:
    // Only a close by the user is spontaneous; the end of the program or the session gets through.
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!event->spontaneous()); }

    // A spontaneous hiding is the window being minimised along with its owner.
    void hideEvent(QHideEvent* event) override {
        if (!event->spontaneous()) showing.quit();
    }
};

}  // namespace

void SetWindowIcon(std::span<const Surface> sizes) {
    QIcon icon;
    // QIcon keeps the pictures side by side and picks a fitting size for each use.
    for (const Surface& picture : sizes) icon.addPixmap(QPixmap::fromImage(ToQt(picture)));
    QApplication::setWindowIcon(icon);
}

MainWindow::MainWindow(const char* name, const char* caption, Size clientArea)
    : Component(MakeNative<MainWidget>(caption, clientArea), name) {}

void MainWindow::Show() {
    MainWidget& window = As<MainWidget>(*this);
    // The hint is the fixed client area plus the menu bar. It is taken here and not in the
    // constructor, because the menus are added in between.
    window.setFixedSize(window.sizeHint());
    window.ShowCentredOn(*window.screen());
}

void MainWindow::Close() {
    As<MainWidget>(*this).close();
}

void MainWindow::OnUnload(Handler handler) {
    As<MainWidget>(*this).onUnload = std::move(handler);
}

ModalWindow::ModalWindow(const char* name, const char* caption, Size clientArea)
    : Component(MakeNative<ModalWidget>(caption, clientArea), name) {}

void ModalWindow::ShowModal() {
    ModalWidget& window = As<ModalWidget>(*this);
    const QWidget* owner = DialogOwner();
    window.winId();  // Makes the window handle.
    // windowHandle() is null until the native window exists, hence the call before. With the owner
    // set before showing, the window system can keep this window above it.
    window.windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
    window.ShowCentredOn(*(owner ? owner : &window)->screen());
    // Events are still served here, so handlers can run and call Hide, whose hideEvent makes this
    // return.
    window.showing.exec(QEventLoop::DialogExec);
}

void ModalWindow::Hide() {
    As<ModalWidget>(*this).hide();
}

Menu::Menu(MainWindow& window, const char* name, const char* caption)
    : Component(MakeNative<QMenu>(caption, &As<QWidget>(window)), name) {
    // addMenu lists the menu in the bar but does not take ownership of it.
    As<QMainWindow>(window).menuBar()->addMenu(&As<QMenu>(*this));
}

MenuItem::MenuItem(Menu& menu, const char* name, const char* caption)
    : Component(MakeNative<QAction>(caption, &As<QMenu>(menu)), name) {
    QAction& action = As<QAction>(*this);
    action.setSeparator(action.text() == "-");
    if (action.isSeparator()) action.setText({});  // Qt would show it beside the line.
    As<QMenu>(menu).addAction(&action);
}

void MenuItem::OnClick(Handler handler) {
    // The connection keeps its own handler, so a second OnClick adds a handler where
    // MainWindow::OnUnload replaces it.
    QObject::connect(&As<QAction>(*this), &QAction::triggered,
                     [handler = std::move(handler)] { RunHandler(handler); });
}

}  // namespace zelmora
