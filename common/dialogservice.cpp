#include "common/dialogservice.h"

#include "common/qtdialogservice.h"

namespace {
DialogService* g_installed = nullptr;
}

DialogService& DialogService::current() {
    static QtDialogService qtDialogs;
    return g_installed ? *g_installed : qtDialogs;
}

void DialogService::install(DialogService* service) { g_installed = service; }
