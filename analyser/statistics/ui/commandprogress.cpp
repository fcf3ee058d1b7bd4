/*
 * Puts a progress bar and a stop button into the status bar and locks the window's input between
 * beginnen and beenden. Stopping only sets a flag and emits abbrechen: the running command has to
 * react to the signal or poll abgebrochen(), and then call beenden itself to release the window.
 */
#include "analyser/statistics/ui/commandprogress.h"

#include "analyser/shell/ui/tform1.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

CommandProgress::CommandProgress(TForm1& form) : QObject(&form), m_form(form) {
    m_balken = new QProgressBar(form.statusBar());
    m_balken->setObjectName(QStringLiteral("FortschrittBalken"));
    m_balken->setAccessibleName(QStringLiteral("Fortschritt"));
    m_balken->setMaximumWidth(220);
    m_balken->hide();
    m_stoppen = new QPushButton(QStringLiteral("Abbrechen"), form.statusBar());
    m_stoppen->setObjectName(QStringLiteral("AbbrechenButton"));
    m_stoppen->setAccessibleName(QStringLiteral("Abbrechen"));
    m_stoppen->hide();
    form.statusBar()->addPermanentWidget(m_balken);
    form.statusBar()->addPermanentWidget(m_stoppen);
    connect(m_stoppen, &QPushButton::clicked, this, &CommandProgress::abbrechenLassen);
    form.installEventFilter(this);
}

void CommandProgress::abbrechenLassen() {
    // Passes on only the first request of a run, so a second click, or a close after a click,
    // emits nothing more.
    if (!m_laeuft || m_abgebrochen) return;
    m_abgebrochen = true;
    emit abbrechen();
}

bool CommandProgress::eventFilter(QObject* objekt, QEvent* ereignis) {
    // A closing window must not leave a command running behind it.
    if (objekt == &m_form && ereignis->type() == QEvent::Close) abbrechenLassen();
    return QObject::eventFilter(objekt, ereignis);
}

CommandProgress::~CommandProgress() = default;

void CommandProgress::beginnen(int gesamt) {
    m_laeuft = true;
    // Cleared here and not in beenden, so a command can still ask after the end whether it was
    // stopped.
    m_abgebrochen = false;
    fortschritt(0, gesamt);
    m_balken->show();
    m_stoppen->show();
    sperren(true);
    m_form.setCursor(Qt::BusyCursor);
}

void CommandProgress::fortschritt(int erledigt, int gesamt) {
    // A range of 0 to 0 would turn the bar into Qt's busy indicator, so an empty run gets 0 to 1.
    m_balken->setRange(0, std::max(gesamt, 1));
    m_balken->setValue(erledigt);
    // Numbers alone read the same in every language.
    m_balken->setFormat(QStringLiteral("%v / %m"));
}

void CommandProgress::beenden() {
    // A second call, or one without beginnen, changes nothing.
    if (!m_laeuft) return;
    m_laeuft = false;
    m_balken->hide();
    m_stoppen->hide();
    sperren(false);
    m_form.unsetCursor();
}

void CommandProgress::sperren(bool an) {
    if (!an) {
        for (const QPointer<QWidget>& w : m_gesperrt) {
            // The QPointer is null if the widget was deleted during the run.
            if (w) w->setEnabled(true);
        }
        m_gesperrt.clear();
        for (const QPointer<QAction>& a : m_gesperrteKuerzel) {
            if (a) a->setEnabled(true);
        }
        m_gesperrteKuerzel.clear();
        return;
    }
    QList<QWidget*> ziele{m_form.menuBar()};
    // The pages are disabled one by one because disabling the tab widget would disable its tabs as
    // well.
    for (int i = 0; i < m_form.seiten()->count(); ++i) ziele << m_form.seiten()->widget(i);
    for (QWidget* w : ziele) {
        // What was off before stays off afterwards.
        if (!w->isEnabled()) continue;
        w->setEnabled(false);
        m_gesperrt << w;
    }
    // A menu entry's shortcut still reaches it in a disabled menu bar.
    for (QAction* a : m_form.findChildren<QAction*>()) {
        if (!a->isEnabled() || a->shortcut().isEmpty()) continue;
        a->setEnabled(false);
        m_gesperrteKuerzel << a;
    }
}
