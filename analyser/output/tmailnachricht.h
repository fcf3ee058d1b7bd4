#pragma once

#include <QString>

// One mail as the mail window's fields hold it, with the server to send it
// through. The address fields "CC" and "BCC" are lists separated by "," or
// ";", each entry an address or "Name <address>".
struct TMailNachricht {
    QString host;         // "host", or "host:port" (587 STARTTLS, 465 TLS; 25 when none)
    QString benutzer;     // no login when empty
    QString passwort;
    QString absenderName;
    QString absender;
    QString empfaengerName;
    QString empfaenger;
    QString kopie;
    QString blindkopie;
    bool empfangsbestaetigung = false;
    QString betreff;
    QString text;
    QString anhang;       // attached when it names an existing file
};
