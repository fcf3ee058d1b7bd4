#pragma once

#include <QObject>

#include <functional>

class TForm1;
class Zahlenwahl;

// The edit button at the end of each tip row (TippEdit): opens the number
// selection dialog in single-tip mode for that row, with the row's numbers
// checked and marked yellow, and on OK writes the checked numbers into the
// row in ascending order. The one dialog is made here and reused, so its
// boxes keep their weights between edits.
class TippBearbeitung : public QObject {
    Q_OBJECT
public:
    explicit TippBearbeitung(TForm1& form);

    void TippEdit(int zeile);

    Zahlenwahl& dialog() const { return *m_dialog; }

    // Shows the dialog modally and returns its result; tests answer in
    // place of the user.
    using DialogZeigen = std::function<int(Zahlenwahl&)>;
    void setDialogZeigen(DialogZeigen zeigen) { m_zeigen = std::move(zeigen); }

private:
    TForm1& m_form;
    Zahlenwahl* m_dialog;
    DialogZeigen m_zeigen;
};
