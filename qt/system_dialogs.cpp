#include "qt/system_dialogs.h"

#include "qt/font_dialog.h"
#include "qt/look.h"
#include "qt/native_window.h"
#include "qt/paged_print.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpacerItem>

namespace qtui {
namespace {

QMessageBox::Icon BoxIcon(ui::MessageIcon icon) {
    switch (icon) {
        case ui::MessageIcon::Information: return QMessageBox::Information;
        case ui::MessageIcon::Error: return QMessageBox::Critical;
        case ui::MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

bool RunPrintDialog(QPrinter& printer, QWidget* owner) {
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<std::string> RunFileDialog(QWidget* owner, const ui::FileDialogRequest& request,
                                         QFileDialog::AcceptMode mode) {
    QFileDialog dialog(owner, QString(), PathToQString(request.folder));
    dialog.setAcceptMode(mode);
    // A typed name need not exist, and an existing file is replaced without a question.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilter(NameFilter(request));
    // Where the same dialog was confirmed last time: its folder and the name chosen there.
    if (!request.fileName.empty()) dialog.selectFile(PathToQString(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return PathFromQString(QDir::toNativeSeparators(dialog.selectedFiles().front()));
}

// Room a window frame needs beside its caption's text, in heights of the title's font: the
// frame's icon, its three buttons and their margins (window managers differ: a tester's cut
// "RAVORA" to "RA…A" in a box of 173 pixels; this is generous).
constexpr int kCaptionFrameRoomInFontHeights = 12;

// A short message (" KONIEC OBLICZEŃ") makes a narrow box whose frame would cut its caption:
// a spacer keeps the box wide enough for the caption whole.
void MakeRoomForCaption(QMessageBox& box, const QString& caption) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(MessageCaptionRoomPx(caption), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

int MessageCaptionRoomPx(const QString& caption) {
    // The title bar's font, bold as most window managers draw it.
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    return metrics.horizontalAdvance(caption) + kCaptionFrameRoomInFontHeights * metrics.height();
}

QString NameFilter(const ui::FileDialogRequest& request) {
    const std::string pattern = request.filterPattern == "*.*" ? "*" : request.filterPattern;
    return ToQString(request.filterName) + QStringLiteral(" (") + ToQString(pattern) +
           QStringLiteral(")");
}

SystemDialogs::SystemDialogs() : SystemDialogs(RunPrintDialog) {}

SystemDialogs::SystemDialogs(PrintDialogStep printDialog) : printDialog_(std::move(printDialog)) {}

SystemDialogs::~SystemDialogs() = default;

ui::MessageAnswer SystemDialogs::ShowMessage(const ui::Window* owner, const ui::Message& message) {
    QMessageBox box(BoxIcon(message.icon), ToQString(message.caption), ToQString(message.text),
                    QMessageBox::NoButton, WidgetOf(owner));
    box.setTextFormat(Qt::PlainText);  // a path is never taken for markup
    // Above the editors kept on top: a run's message (owned by the main window) must not
    // hide its OK under one.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    MakeRoomForCaption(box, box.windowTitle());
    // Qt's standard buttons, whose texts Qt's translations give in Polish.
    if (message.buttons == ui::MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    // Captions alone, as the system's message boxes show them.
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
    box.exec();
    if (message.buttons == ui::MessageButtons::Ok) return ui::MessageAnswer::Ok;
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Yes: return ui::MessageAnswer::Yes;
        case QMessageBox::No: return ui::MessageAnswer::No;
        default: return ui::MessageAnswer::Cancel;
    }
}

std::optional<std::string> SystemDialogs::AskOpenFileName(const ui::Window* owner,
                                                          const ui::FileDialogRequest& request) {
    return RunFileDialog(WidgetOf(owner), request, QFileDialog::AcceptOpen);
}

std::optional<std::string> SystemDialogs::AskSaveFileName(const ui::Window* owner,
                                                          const ui::FileDialogRequest& request) {
    return RunFileDialog(WidgetOf(owner), request, QFileDialog::AcceptSave);
}

std::optional<ui::FontChoice> SystemDialogs::ChooseFont(const ui::Window* owner,
                                                        const ui::FontChoice& start) {
    return FontDialog::Ask(WidgetOf(owner), start);
}

QPrinter& SystemDialogs::PrinterFor(QWidget* owner) {
    std::unique_ptr<QPrinter>& printer = printers_[owner];
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (owner != nullptr) {
            QObject::connect(owner, &QObject::destroyed, &lifetime_,
                             [this, owner] { printers_.erase(owner); });
        }
    }
    return *printer;
}

QPrinter* SystemDialogs::PrinterOf(const ui::Window* owner) const {
    const auto found = printers_.find(WidgetOf(owner));
    return found == printers_.end() ? nullptr : found->second.get();
}

ui::PrintResult SystemDialogs::Print(const ui::Window* owner, const ui::PrintJob& job) {
    QWidget* widget = WidgetOf(owner);
    QPrinter& printer = PrinterFor(widget);
    if (!printDialog_(printer, widget)) return {ui::PrintResult::Outcome::Cancelled, {}};
    return PrintPaged(job, printer);
}

}  // namespace qtui
