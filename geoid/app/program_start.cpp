#include "geoid/app/program_start.h"

#include <QApplication>
#include <QIcon>

namespace geoid::app {

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("quasimod_2008R"));
    // The title of the task bar and of plain message boxes.
    QApplication::setApplicationDisplayName(QStringLiteral("Ravora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quasimod/icon.png")));
}

}  // namespace geoid::app
