#include "automaton/host/tmainform.h"
#include "automaton/input/systemeingabe.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto eingabe = createSystemEingabe();
    TMainForm form(*eingabe);
    form.showMaximized();
    return app.exec();
}
