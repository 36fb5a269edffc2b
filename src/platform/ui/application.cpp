#include "platform/ui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/ui/internal/theme.h"

namespace zelmora {

struct Application::Toolkit {
    // The program has no command line, so Qt is not shown one either.
    char name[8] = "zelmora";
    char* arguments[2] = {name, nullptr};
    int argumentCount = 1;

    QApplication application{argumentCount, arguments};
    QTranslator japanese;
};

Application::Application(const char* title) {
    QApplication::setDesktopSettingsAware(false);
    // At a fractional scale the pixels of a glyph would come out in different sizes.
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    // Or the part of the scale that is rounded away would still enlarge scroll bars and icons.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication::setApplicationName(title);
    toolkit_ = std::make_unique<Toolkit>();

    // Standard buttons and file dialogs speak Japanese like the rest, whatever the locale.
    if (toolkit_->japanese.load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&toolkit_->japanese);
    }
    ApplyTheme();
}

Application::~Application() = default;

int Application::Run() {
    return QApplication::exec();
}

}  // namespace zelmora
