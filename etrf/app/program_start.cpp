#include "etrf/app/program_start.h"

#include <QApplication>
#include <QIcon>

namespace etrf::app {

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("KOORDEX"));
    // The title of the task bar and of the message boxes.
    QApplication::setApplicationDisplayName(QStringLiteral("KOORDEX"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/koordex/icon.png")));
}

}  // namespace etrf::app
