/*
 * Builds subject, body lines and evaluation link of the tip mail in a single pass over the rows,
 * so body and link cover the same rows.
 */
#include "analyser/output/tippmail.h"

#include <QUrl>

TTippMail TippMail(const TTippSatz& tipps, const QDate& heute, const QString& auswertungsserver) {
    TTippMail mail;
    mail.betreff = QStringLiteral("Valdrup Zahlorak Tipp vom ") + heute.toString(QStringLiteral("dd.MM.yyyy"));

    QStringList schluessel;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        const TTippTexte& felder = tipps.zeile(r).felder;
        // The mail takes the fields as they stand; only a row the player
        // left empty is left out.
        if (felder[0].isEmpty()) continue;
        QStringList zahlen;
        for (int p = 1; p <= 7; ++p) {
            zahlen << felder[p - 1];
            // Row comes before position: a 5 in row 2, position 7 gives Z2_7=5. Encoding keeps a
            // "&" or "=" in a field from starting another key, and the encoded text goes in last,
            // as a later arg() could take its percent signs for place markers.
            schluessel << QStringLiteral("Z%1_%2=%3").arg(r).arg(p).arg(QString::fromLatin1(
                                                                          QUrl::toPercentEncoding(felder[p - 1])));
        }
        mail.textzeilen << zahlen.join(u',');
    }
    QString basis = auswertungsserver;
    while (basis.endsWith(u'/')) basis.chop(1);
    mail.link = basis + QStringLiteral("/auswerten.asp?Programm=Tirelo7&") + schluessel.join(u'&');
    mail.textzeilen << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral("Web-Link für Online Auswertung:")
                    << mail.link;
    return mail;
}
