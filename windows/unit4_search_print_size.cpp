// TForm4: finding strings, printing through the print copy r1, the bold toggle and the
// character size controls.
#include "windows/unit4_list_editor.h"

#include "windows/caption_path.h"
#include "windows/list_text_edit.h"
#include "windows/paged_print.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QSlider>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace windows {
namespace {

using platform::ui::Dialogs;
using platform::ui::FontChoice;
using platform::ui::Message;
using platform::ui::MessageButtons;
using platform::ui::MessageIcon;

// A twip is a twentieth of a point, so 700 / 20 gives 35.
constexpr qreal kPrintIndentPoints = 35.0;  // 700 twips: the left margin on paper

// Bold together with italic, underline or strike-out does not count, so the toggle first turns
// such a font into plain bold and removes the bold on the next click.
bool IsExactlyBold(const QFont& font) {
    return font.bold() && !font.italic() && !font.underline() && !font.strikeOut();
}

}  // namespace

// Memo1 itself holds the current font and colour; there is no second copy to keep in step.
platform::ui::FontChoice TForm4::DisplayFont() const {
    return {Memo1->font(), Memo1->palette().color(QPalette::Active, QPalette::Text)};
}

void TForm4::SetDisplayFont(const FontChoice& font) {
    Memo1->setFont(font.font);
    QPalette colours = Memo1->palette();
    // Without a group argument this sets the colour for the active, inactive and disabled states
    // alike, so the text looks the same when the focus is elsewhere.
    colours.setColor(QPalette::Text, font.colour);
    Memo1->setPalette(colours);
}

// Rebuilds r1 from Memo1 at each print, so nothing from an earlier print remains. Font, colour and
// left margin are merged into the document's formats over the whole text, because it is r1's
// document that is handed to PrintPaged. Cancelling the printer dialog ends here with Memo1
// unchanged.
void TForm4::SpeedButton2Click() {
    const FontChoice font = DisplayFont();
    r1->setPlainText(Memo1->toPlainText());
    r1->setFont(font.font);
    QTextCursor all(r1->document());
    all.select(QTextCursor::Document);
    QTextCharFormat characters;
    characters.setFont(font.font);
    characters.setForeground(font.colour);
    all.mergeCharFormat(characters);
    QTextBlockFormat paragraphs;
    paragraphs.setLeftMargin(PointsToDocumentUnits(kPrintIndentPoints));
    all.mergeBlockFormat(paragraphs);

    if (!pd1) pd1 = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!Dialogs().SetUpPrinter(this, *pd1)) return;
    pd1->setDocName(FileNamePart(Caption()));
    QString reason;
    if (!PrintPaged(*r1->document(), *pd1, reason)) {
        Dialogs().ShowMessage(this, Message{QGuiApplication::applicationDisplayName(), reason,
                                            MessageButtons::Ok, MessageIcon::Error});
    }
}

void TForm4::SpeedButton5Click() { fd1->Show(); }

// Searches forward, case-sensitive, and from the top unless the wanted text is what is selected
// now. Offsets refer to the string from CrLfText(), and the index found goes straight to SetSel,
// so do not mix them with QTextCursor positions.
void TForm4::asqwe() {
    Memo1->setFocus();
    const QString wanted = fd1->FindText();
    if (wanted.isEmpty()) return;  // the dialog offers Find Next only with a text
    // Resumes one character past the end of a selection that is the text itself.
    const int start =
        Memo1->SelectedCrLfText() == wanted ? Memo1->SelStart() + Memo1->SelLength() + 1 : 0;
    const QString text = Memo1->CrLfText();
    // The start can lie one past the end: in a text of 10 characters a match selected at 7 with
    // length 3 gives 11. That counts as not found, and the search does not wrap round.
    const qsizetype found =
        start <= text.size() ? text.indexOf(wanted, start, Qt::CaseSensitive) : -1;
    if (found < 0) {
        Dialogs().ShowMessage(this, Message{QStringLiteral("Informacja"),
                                            QStringLiteral("Nie można odnaleźć łańcucha"),
                                            MessageButtons::Ok, MessageIcon::None});
        return;
    }
    Memo1->SetSel(static_cast<int>(found), static_cast<int>(wanted.size()));
}

// Works on the display font, which SpeedButton2Click also prints with, so the result reaches paper
// too.
void TForm4::SpeedButton6Click() {
    FontChoice font = DisplayFont();
    const bool make_bold = !IsExactlyBold(font.font);
    font.font.setBold(make_bold);
    font.font.setItalic(false);
    font.font.setUnderline(false);
    font.font.setStrikeOut(false);
    SetDisplayFont(font);
}

// Runs for a dragged slider and for a size entered through tek. Only the point size changes;
// family, style and colour stay. Writing to Edit1 cannot start a loop, as tek reacts to key
// presses and not to changed text.
void TForm4::TrackBar1Change() {
    const int size = TrackBar1->value();
    FontChoice font = DisplayFont();
    font.font.setPointSize(size);
    SetDisplayFont(font);
    QFont print_font = r1->font();
    print_font.setPointSize(size);
    r1->setFont(print_font);
    Edit1->setText(QString::number(size));
    Memo1->setFocus();
}

void TForm4::tek(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    bool is_integer = false;
    const int size = Edit1->text().trimmed().toInt(&is_integer, 10);
    // Empty text and numbers too large for an int end here as well. The entry is left in place to
    // be corrected.
    if (!is_integer) {
        Dialogs().ShowMessage(
            this, Message{QGuiApplication::applicationDisplayName(),
                          QStringLiteral("'%1' nie jest poprawną wartością całkowitą")
                              .arg(Edit1->text()),
                          MessageButtons::Ok, MessageIcon::Error});
        return;
    }
    // An entry out of range is replaced without a message: 25 typed while the slider stands at 8
    // turns back into 8.
    if (size < 3 || size > 20) {
        Edit1->setText(QString::number(TrackBar1->value()));
        return;
    }
    // The track bar keeps to 5..20 and reports only a real change (TrackBar1Change).
    TrackBar1->setValue(size);
}

void TForm4::SpeedButton11Click() {
    // The dialog opens with the font last chosen in it, not with the display font, so changes by
    // the bold button or slider do not show up there.
    const auto chosen = Dialogs().ChooseFont(this, FontDialog1);
    if (!chosen) return;
    FontDialog1 = *chosen;
    SetDisplayFont(*chosen);
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        // The key is only observed: the event still goes on to Edit1, which edits its text as
        // usual.
        tek(static_cast<QKeyEvent*>(event)->key());
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace windows
