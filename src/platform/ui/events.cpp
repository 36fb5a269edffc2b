#include "platform/ui/events.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>

#include "platform/failure.h"
#include "platform/ui/message_box.h"

namespace zelmora {
namespace {

constexpr std::chrono::milliseconds kScreenFrame{16};

int holdCount = 0;

}  // namespace

void RunHandler(const Handler& handler) {
    if (!handler || IsInputHeld()) return;
    try {
        handler();
    } catch (const Failure& failure) {
        ShowError(failure.what());
    } catch (const std::exception& unforeseen) {
        ShowError(std::string("処理を完了できませんでした。\n理由: ") + unforeseen.what());
    }
}

// Input is dropped rather than queued: a click made long ago must not start a command afterwards.
class InputHold::Filter : public QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        return event->isInputEvent() || event->type() == QEvent::Shortcut ||
               event->type() == QEvent::InputMethod;
    }
};

InputHold::InputHold() : filter_(std::make_unique<Filter>()) {
    ++holdCount;
    QCoreApplication::instance()->installEventFilter(filter_.get());
}

InputHold::~InputHold() {
    QCoreApplication::processEvents();  // Drops what came in since the last yield.
    --holdCount;
}

bool IsInputHeld() {
    return holdCount > 0;
}

void YieldToEvents() {
    static QDeadlineTimer nextFrame;
    if (!nextFrame.hasExpired()) return;
    QCoreApplication::processEvents();
    nextFrame.setRemainingTime(kScreenFrame, Qt::PreciseTimer);
}

}  // namespace zelmora
