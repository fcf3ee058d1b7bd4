#pragma once

#include <QObject>

class TForm1;

// Importing draws from a text file into the history and exporting the
// history to one ("Ziehungen importieren", "Ziehungen exportieren").
class TAustauschBefehle : public QObject {
    Q_OBJECT
public:
    explicit TAustauschBefehle(TForm1& form);

    void Importieren();
    void Exportieren();

private:
    void fortschritt(const QString& was, int erledigt, int gesamt);

    TForm1& m_form;
};
