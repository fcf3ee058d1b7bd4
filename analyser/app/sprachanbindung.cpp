#include "analyser/app/sprachanbindung.h"

#include "analyser/history/ui/loeingab.h"
#include "analyser/output/ui/tmailerform.h"
#include "analyser/output/ui/tvksform.h"
#include "analyser/shell/ui/komponenten.h"
#include "analyser/shell/ui/sprachmenue.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/ui/diagrammseite.h"
#include "analyser/shell/ui/internetseite.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/app/verdrahtung.h"
#include "analyser/output/ui/tippausgabe.h"
#include "analyser/systeme/ui/systembefehle.h"
#include "analyser/systeme/ui/systemfenster.h"
#include "analyser/tips/ui/zahlenwahl.h"

#include <QLabel>

Sprachmenue* SpracheAnbinden(TForm1& form) {
    // Texts that commands and settings fill in: the draw shown, the cross
    // sum, the ticket number, the chart caption, the addresses, the status.
    QList<QLabel*> daten = {form.lottotippSeite()->ziehungsleiste(), form.lottotippSeite()->quersummenLabel(),
                             form.lottotippSeite()->losnummerLabel(), form.datenbankSeite()->ziehungstext(),
                             form.diagrammSeite()->beschriftung()};
    daten << form.internetSeite()->links();
    daten << form.statusLabel(0) << form.statusLabel(1);
    for (QLabel* l : daten) Komponenten::alsDatenMarkieren(l);

    auto* menue = new Sprachmenue(form.spracheMenu());
    QObject::connect(menue, &Sprachmenue::gewaehlt, &form, [&form](int nummer) {
        form.sitzung().setSprache(nummer);
        form.hinweisNachziehen();
    });
    form.setSpracheAnwenden([menue](int nummer) { menue->waehlen(nummer); });
    return menue;
}

QList<QWidget*> Sprachfenster(TForm1& form, const TBefehle& befehle) {
    QList<QWidget*> fenster{&form};
    // Made at program start with the commands of the mail button, so it
    // comes right after the main window, as in the program's window list.
    if (befehle.ausgabe && befehle.ausgabe->mailer()) fenster << befehle.ausgabe->mailer();
    // Made by the wiring too, right after the mail window.
    if (befehle.systeme) fenster << befehle.systeme->fenster();
    fenster << new LoEingab(&form);
    fenster << new Zahlenwahl(form.sitzung(), &form);
    fenster << new TVKSForm(&form);
    return fenster;
}
