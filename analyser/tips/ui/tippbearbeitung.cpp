/*
 * Lets the user edit one tip row in a number selection dialog that is kept and reused for later
 * edits.
 */
#include "analyser/tips/ui/tippbearbeitung.h"

#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/spracheladen.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/texte/meldung.h"
#include "analyser/tips/tippedit.h"
#include "analyser/tips/ui/zahlenwahl.h"

#include <QAbstractButton>

// The dialog and this object are both children of the form, which deletes them.
TippBearbeitung::TippBearbeitung(TForm1& form)
    : QObject(&form), m_form(form), m_dialog(new Zahlenwahl(form.sitzung(), &form)),
      m_zeigen([](Zahlenwahl& dialog) { return dialog.exec(); }) {
    for (int r = 1; r <= LottotippSeite::Reihen; ++r) {
        QAbstractButton* knopf = form.lottotippSeite()->editKnopf(r);
        knopf->setEnabled(true);
        connect(knopf, &QAbstractButton::clicked, this, [this, r] { TippEdit(r); });
    }
}

void TippBearbeitung::TippEdit(int zeile) {
    Zahlenwahl& d = *m_dialog;
    // The dialog was made before any language was chosen; it takes the
    // current one each time it is shown.
    SpracheNachziehen(&d);
    d.setModus(Zahlenwahl::Modus::Einzeltipp);
    d.setZufallsAnzahl(7);
    d.alleLeeren();
    const TTippTexte felder = m_form.sitzung().tippSatz().zeile(zeile).felder;
    for (const int n : ::TippEdit::Markierungen(felder)) {
        d.setGeprueft(n, true);
        d.setGelb(n, true);
    }
    d.setWindowTitle(QString::number(zeile) + QStringLiteral(". ") + Meldung(24));
    if (m_zeigen(d) == QDialog::Accepted) {
        // Remembering comes before the write, so that undo finds the row as it was before this
        // edit.
        m_form.sitzung().TippsMerken();
        m_form.sitzung().setTippFelder(zeile, ::TippEdit::Uebernehmen(felder, d.wahl().gepruefte()));
    }
    // This runs after a cancel too: the dialog is reused, so the mode, colours and title of a
    // single row must not linger. Checks and weights stay until alleLeeren unchecks the boxes at
    // the next edit.
    d.setModus(Zahlenwahl::Modus::Liste);
    d.alleNeutral();
    d.setWindowTitle(Meldung(36));
}
