/*
 * Builds the help window of either program, choosing text and screen position by HelpProgram. The
 * constructor does all the work and shows the window itself, so opening help is just creating a
 * TForm3. Closing it passes through FormClose and then deletes the object.
 */
#include "windows/unit3_help_window.h"

#include "platform/ui/original_look.h"
#include "windows/help_texts.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace windows {

TForm3::TForm3(HelpProgram program, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Pomoc"));
    setAttribute(Qt::WA_DeleteOnClose, true);
    // An open help window does not keep the application running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    QPalette face = palette();
    face.setColor(QPalette::Window, platform::ui::clBtnFace());
    setPalette(face);
    setFont(platform::ui::FontWithPixelHeight(QStringLiteral("MS Sans Serif"), 11));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    QPalette aqua = Memo1->palette();
    aqua.setColor(QPalette::Base, platform::ui::clAqua());
    aqua.setColor(QPalette::Text, platform::ui::clWindowText());
    Memo1->setPalette(aqua);
    Memo1->setFont(platform::ui::FontWithPixelHeight(QStringLiteral("Courier New"), 11));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wrapping at the widget's width keeps long lines readable, since the horizontal scroll bar is
    // off.
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WordWrap);
    // Any value other than Quasigeoid gets the transformation text, and likewise the second
    // position below.
    const QStringList lines = program == HelpProgram::Quasigeoid ? QuasigeoidHelpText()
                                                                  : TransformationHelpText();
    Memo1->setPlainText(lines.join(u'\n'));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);

    setFixedSize(577, 348);
    if (program == HelpProgram::Quasigeoid) {
        move(192, 107);
    } else {
        move(196, 208);
    }
    show();
}

void TForm3::closeEvent(QCloseEvent* event) { FormClose(event); }

// Accepting lets the close go ahead, which triggers the deletion set by WA_DeleteOnClose.
void TForm3::FormClose(QCloseEvent* event) { event->accept(); }

// The window has no parent and frees itself on closing, so the returned pointer must not be used
// or deleted after that.
TForm3* OpenHelpWindow(HelpProgram program) { return new TForm3(program); }

}  // namespace windows
