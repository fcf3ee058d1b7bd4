// Starts the analyser's main window off screen and saves a picture of every
// page (and every sub-page of "Berechnung") to the folder given, so a change
// to a window can be looked at without a display.
#include "analyser/history/ui/loeingab.h"
#include "analyser/shell/ui/berechnungseite.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/app/verdrahtung.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tirelo7-pages");
    QDir().mkpath(ziel);
    TForm1 form;
    verdrahten(form);
    if (argc > 2) form.resize(QString::fromLatin1(argv[2]).toInt(), QString::fromLatin1(argv[3]).toInt());
    form.show();
    QTimer::singleShot(300, [&] {
        QTabWidget* seiten = form.seiten();
        for (int i = 0; i < seiten->count(); ++i) {
            seiten->setCurrentIndex(i);
            if (seiten->widget(i) == form.berechnungSeite()) {
                QTabWidget* unter = form.berechnungSeite()->unterseiten();
                for (int j = 0; j < unter->count(); ++j) {
                    unter->setCurrentIndex(j);
                    QApplication::processEvents();
                    form.grab().save(QStringLiteral("%1/page%2_%3.png").arg(ziel).arg(i).arg(j));
                }
                continue;
            }
            QApplication::processEvents();
            form.grab().save(QStringLiteral("%1/page%2.png").arg(ziel).arg(i));
        }
        LoEingab eingabe(&form);
        eingabe.show();
        QApplication::processEvents();
        eingabe.grab().save(ziel + QStringLiteral("/loeingab.png"));
        app.quit();
    });
    return app.exec();
}
