#pragma once

#include <QObject>

#include <functional>

class LoEingab;
class TForm1;

// The draw commands of the main window: the draw bar's arrows, "Eingeben"
// and "Löschen" on the "Datenbank" page.
class TZiehungsBefehle : public QObject {
    Q_OBJECT
public:
    explicit TZiehungsBefehle(TForm1& form);

    // Shows the entry dialog and returns its result; tests answer in place
    // of the user.
    using DialogZeigen = std::function<int(LoEingab&)>;
    void setDialogZeigen(DialogZeigen zeigen) { m_zeigen = std::move(zeigen); }

    void VorigeZiehung();
    void NaechsteZiehung();
    void ZiehungEingeben();
    void ZiehungLoeschen();

private:
    void schritt(int richtung);
    // False, with a message, while the update writes the history.
    bool historieFrei() const;

    TForm1& m_form;
    DialogZeigen m_zeigen;
};
