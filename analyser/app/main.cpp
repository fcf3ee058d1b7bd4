#include "analyser/shell/ui/tform1.h"
#include "analyser/app/verdrahtung.h"
#include "common/qtdialogservice.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Valdrup"));
    QApplication::setApplicationName(QStringLiteral("Tirelo7"));
    QApplication::setApplicationDisplayName(QStringLiteral("Valdrups Zahlorak Tirelo"));
    QtDialogService dialogs;
    DialogService::install(&dialogs);

    TForm1 form;
    verdrahten(form);
    form.show();
    return app.exec();
}
