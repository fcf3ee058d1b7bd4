/*
 * Swaps the installed Qt translation for the one of a given language, after mapping the program's
 * language code to Qt's.
 */
#include "analyser/shell/ui/qttexte.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace QtTexte {

QString qtSprache(const QString& sprachcode) {
    // Two of the "land" codes are not the language's ISO code.
    if (sprachcode == QLatin1String("sp")) return QStringLiteral("es");
    if (sprachcode == QLatin1String("cz")) return QStringLiteral("cs");
    return sprachcode;
}

bool laden(const QString& sprachcode) {
    static std::unique_ptr<QTranslator> aktiv;
    auto neu = std::make_unique<QTranslator>();
    const bool gefunden = neu->load(QStringLiteral("qtbase_") + qtSprache(sprachcode),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The old translator goes even when no new one was found, so the previous language does not
    // linger. It must be removed before reset() deletes it.
    if (aktiv) QCoreApplication::removeTranslator(aktiv.get());
    aktiv.reset();
    if (!gefunden) return false;
    QCoreApplication::installTranslator(neu.get());
    aktiv = std::move(neu);
    return true;
}

}  // namespace QtTexte
