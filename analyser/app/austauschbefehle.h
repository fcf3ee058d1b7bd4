#pragma once

#include <QObject>
#include <QString>

class TForm1;
class QMimeData;
struct TImportBilanz;

// Importing draws from a text file into the history and exporting the
// history to one ("Ziehungen importieren", "Ziehungen exportieren").
class TAustauschBefehle : public QObject {
    Q_OBJECT
public:
    explicit TAustauschBefehle(TForm1& form);

    void Importieren();
    // A file dropped on the main window; while an update runs it says so.
    void ImportierenAusDatei(const QString& pfad);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void Exportieren();

private:
    void fortschritt(const QString& was, int erledigt, int gesamt);

    bool historieFrei() const;
    void ImportierenAus(const QString& pfad);
    // The one local file of draws (.csv, .txt) a drag carries, or nothing.
    static QString ziehungsdatei(const QMimeData* daten);
    static QString bilanzText(const TImportBilanz& bilanz);

    TForm1& m_form;
    QString m_letzterOrdner;  // of the last import, for the next one
};
