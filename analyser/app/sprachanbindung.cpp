#include "analyser/app/sprachanbindung.h"

#include "analyser/history/ui/loeingab.h"
#include "analyser/shell/ui/komponenten.h"
#include "analyser/shell/ui/sprachmenue.h"
#include "analyser/shell/ui/tform1.h"

Sprachmenue* SpracheAnbinden(TForm1& form) {
    // Texts that commands and settings fill in: the draw shown, the cross
    // sum, the ticket number, the chart caption, the addresses, the status.
    for (const char* name : {"ZiehungsleisteLabel", "QSLabel", "LosnummerLabel", "ZiehungLabel",
                             "DiagrammLabel", "LinkLabel1", "LinkLabel2", "LinkLabel3", "StatusPanel1",
                             "StatusPanel2"}) {
        Komponenten::alsDatenMarkieren(form.findChild<QObject*>(QString::fromLatin1(name)));
    }

    auto* menue = new Sprachmenue(form.spracheMenu());
    QObject::connect(menue, &Sprachmenue::gewaehlt, &form, [&form](int nummer) {
        form.zustand().sprache = nummer;
    });
    form.setSpracheAnwenden([menue](int nummer) { menue->waehlen(nummer); });
    return menue;
}

QList<QWidget*> Sprachfenster(TForm1& form) {
    QList<QWidget*> fenster{&form};
    fenster << new LoEingab(&form);
    return fenster;
}
