#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

class QListWidget;

// "Treffen Sie eine Auswahl": a list of lines to pick one from; clicking a
// line picks it and closes the dialog.
class TAuswahlfenster : public QDialog {
    Q_OBJECT

public:
    explicit TAuswahlfenster(QWidget* parent = nullptr);

    void setZeilen(const QStringList& zeilen);
    QListWidget* liste() const { return m_liste; }
    // The line picked; nullopt when the dialog was closed without one.
    std::optional<QString> gewaehlt() const { return m_gewaehlt; }

    // Shows the dialog modally and gives the line picked.
    static std::optional<QString> waehlen(const QStringList& zeilen, QWidget* parent);

private:
    QListWidget* m_liste;
    std::optional<QString> m_gewaehlt;
};
