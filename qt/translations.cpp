#include "qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qtui {

bool InstallPolishTranslations() {
    static QTranslator* installed = nullptr;
    if (installed != nullptr) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Beside the program first (a copy deployed with it), then Qt's own folder.
    const QString besideProgram = QCoreApplication::applicationDirPath();
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_pl"), besideProgram) &&
        !translator->load(QStringLiteral("qtbase_pl"), qtFolder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    // Numbers and dates in Qt's own dialogs follow Polish use too.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    installed = translator;
    return true;
}

}  // namespace qtui
