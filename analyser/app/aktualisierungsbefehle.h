#pragma once

#include <QDate>
#include <QObject>

class TAktualisierung;
class TForm1;
struct TAktualisierungsEnde;

// The history update's three commands ("&Datenbank aktualisieren", the draw
// bar's update button and "&Aktualisieren") and its stop button. The update
// itself runs in TAktualisierung; this shows what it reports.
class TAktualisierungsBefehle : public QObject {
    Q_OBJECT
public:
    explicit TAktualisierungsBefehle(TForm1& form);

    void Aktualisieren();
    void Stoppen();
    bool laeuft() const;

private:
    void knoepfeFreigeben(bool frei);
    void beendet(const TAktualisierungsEnde& ende);

    TForm1& m_form;
    TAktualisierung* m_aktualisierung = nullptr;
    int m_empfangen = 0;  // draws of the running update
    QDate m_letzteEmpfangen;
};
