#include "platform/ui/dialog_service.h"

#include "platform/ui/qt_dialogs.h"

namespace platform::ui {
namespace {

// The one replaceable service; null means the Qt dialogs.
DialogService* installed = nullptr;

}  // namespace

DialogService& Dialogs() {
    static QtDialogService qt_dialogs;
    return installed ? *installed : qt_dialogs;
}

ScopedDialogService::ScopedDialogService(DialogService& service) : previous_(installed) {
    installed = &service;
}

ScopedDialogService::~ScopedDialogService() { installed = previous_; }

}  // namespace platform::ui
