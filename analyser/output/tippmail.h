#pragma once

#include "analyser/tips/ttippsatz.h"

#include <QDate>
#include <QString>
#include <QStringList>

// What the mail button puts into the mail window: the subject with today's
// date, the body with one line per filled tip row (its seven numbers joined
// by ","), two lines of one blank, the link caption and the link to the
// maker's evaluation page. The link carries the keys Z<row>_1 to Z<row>_7
// of every filled row, so each key names the row and position the player
// sees.
struct TTippMail {
    QString betreff;
    QStringList textzeilen;
    QString link;
};

// `auswertungsserver` is scheme and host ("https://www.valdrup.de").
TTippMail TippMail(const TTippSatz& tipps, const QDate& heute, const QString& auswertungsserver);
