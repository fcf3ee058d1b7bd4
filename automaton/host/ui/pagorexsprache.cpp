#include "automaton/host/ui/pagorexsprache.h"

#include "common/programdirectory.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace PagorexSprache {

namespace {

void ersetzen(std::unique_ptr<QTranslator>& aktiv, std::unique_ptr<QTranslator> neu) {
    if (aktiv) QCoreApplication::removeTranslator(aktiv.get());
    aktiv = std::move(neu);
    if (aktiv) QCoreApplication::installTranslator(aktiv.get());
}

// A translator of `name` for the language, or nullptr when there is none.
std::unique_ptr<QTranslator> uebersetzer(const QLocale& sprache, const QString& name, const QString& ordner) {
    auto neu = std::make_unique<QTranslator>();
    // Only the first of the user's languages counts: a German user whose
    // list goes on with English keeps the German captions.
    const QLocale erste(sprache.uiLanguages().value(0, sprache.name()));
    if (!neu->load(erste, name, QStringLiteral("_"), ordner)) return nullptr;
    return neu;
}

}  // namespace

bool laden(const QLocale& sprache) {
    static std::unique_ptr<QTranslator> qt;
    static std::unique_ptr<QTranslator> eigene;
    ersetzen(qt, uebersetzer(sprache, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    ersetzen(eigene, uebersetzer(sprache, QStringLiteral("pagorex"), resourcePath("PAGOREX_HOME", QStringLiteral("sprachen"))));
    return eigene != nullptr;
}

}  // namespace PagorexSprache
