#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QProgressBar;
class QPushButton;
class QWidget;
class TForm1;

// What a long command shows while it runs through the history: a progress
// bar ("done of to go") and a stop button in the status bar. The pages and
// the menu take no input meanwhile, so no other command changes the draw or
// the tips under the running one; the tabs still switch, the window still
// moves and repaints, and the stop button stays live.
class CommandProgress : public QObject {
    Q_OBJECT
public:
    explicit CommandProgress(TForm1& form);
    ~CommandProgress() override;

    bool laeuft() const { return m_laeuft; }
    bool abgebrochen() const { return m_abgebrochen; }

    void beginnen(int gesamt);
    void fortschritt(int erledigt, int gesamt);
    void beenden();

    QProgressBar* balken() const { return m_balken; }
    QPushButton* stoppen() const { return m_stoppen; }

signals:
    // The stop button, or the window closing while a command runs.
    void abbrechen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void abbrechenLassen();
    void sperren(bool an);

    TForm1& m_form;
    QProgressBar* m_balken;
    QPushButton* m_stoppen;
    QList<QPointer<QWidget>> m_gesperrt;
    QList<QPointer<QAction>> m_gesperrteKuerzel;
    bool m_laeuft = false;
    bool m_abgebrochen = false;
};
