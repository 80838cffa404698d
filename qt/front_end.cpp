#include "qt/front_end.h"

#include "qt/editor_view.h"
#include "qt/form_view.h"
#include "qt/map_view.h"
#include "qt/system_dialogs.h"
#include "qt/translations.h"

#include <QApplication>
#include <QWidget>

namespace qtui {

QWidget* WidgetOf(const ui::Window* window) {
    const auto* native = dynamic_cast<const NativeWindow*>(window);
    return native != nullptr ? native->Widget() : nullptr;
}

FrontEnd::FrontEnd() : FrontEnd(Options{}) {}

FrontEnd::FrontEnd(Options options)
    : ownDialogs_(options.dialogs == nullptr ? std::make_unique<qtui::SystemDialogs>() : nullptr),
      dialogs_(options.dialogs != nullptr ? options.dialogs : ownDialogs_.get()),
      endProgram_(std::move(options.endProgram)) {
    InstallPolishTranslations();
    // The program ends when its main window's controller says so, never because the last
    // window was closed.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!endProgram_) endProgram_ = [] { QCoreApplication::exit(0); };
}

FrontEnd::~FrontEnd() = default;

std::unique_ptr<ui::FormView> FrontEnd::CreateForm(const ui::FormSpec& form, ui::FormEvents& events,
                                                   const ui::Window* owner) {
    return std::make_unique<FormView>(form, events, WidgetOf(owner));
}

std::unique_ptr<ui::EditorView> FrontEnd::CreateEditor(const ui::EditorFormSpec& form,
                                                       ui::EditorEvents& events) {
    return std::make_unique<EditorView>(form, events);
}

std::unique_ptr<ui::map::MapView> FrontEnd::CreateMap(ui::map::MapEvents& events,
                                                      const ui::Window* owner) {
    return std::make_unique<MapView>(events, WidgetOf(owner));
}

ui::Dialogs& FrontEnd::SystemDialogs() { return *dialogs_; }

void FrontEnd::Defer(std::function<void()> call) {
    QMetaObject::invokeMethod(&lifetime_, std::move(call), Qt::QueuedConnection);
}

void FrontEnd::EndProgram() {
    ++endProgramCalls_;
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    endProgram_();
}

}  // namespace qtui
