/*
 * Tries Qt's translations folder first, then a "translations" folder beside the executable, and in
 * each one "qtbase_it" before "qt_it". The first translator that both loads and installs ends the
 * search.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace Translations {

bool installItalian(QCoreApplication &app)
{
    const QStringList folders = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QDir(QCoreApplication::applicationDirPath()).filePath(u"translations"_s),
    };
    for (const QString &folder : folders) {
        for (const QString &name : {u"qtbase_it"_s, u"qt_it"_s}) {
            auto *translator = new QTranslator(&app);
            if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
                return true;
            // A translator that failed is deleted, so the application keeps only the one it
            // installed.
            delete translator;
        }
    }
    return false;
}

} // namespace Translations
