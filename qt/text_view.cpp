#include "qt/text_view.h"

#include "qt/look.h"
#include "ui/editor/list_document.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace qtui {

TextView::TextView(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The selection stays visible when the text loses the focus.
    QPalette selection = palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
        selection.setColor(QPalette::Inactive, role, selection.color(QPalette::Active, role));
    }
    setPalette(selection);
}

std::string TextView::Text() const {
    std::string text;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        if (block != document()->firstBlock()) text += "\r\n";
        text += ToUtf8(block.text());
    }
    return text;
}

void TextView::SetText(const std::string& text) {
    QString lines = ToQString(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(lines);  // also clears the undo history and the modified mark
}

int TextView::ToCrLfPosition(int documentPosition) const {
    return documentPosition + document()->findBlock(documentPosition).blockNumber();
}

int TextView::ToDocumentPosition(int crlfPosition) const {
    int crlfBlockStart = 0;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const int length = block.length() - 1;  // without the block's separator
        if (crlfPosition <= crlfBlockStart + length || !block.next().isValid()) {
            return block.position() + std::min(std::max(crlfPosition - crlfBlockStart, 0), length);
        }
        crlfBlockStart += length + 2;
        if (crlfPosition < crlfBlockStart) return block.next().position();  // between CR and LF
    }
    return 0;
}

ui::TextSelection TextView::Selection() const {
    const QTextCursor cursor = textCursor();
    const int start = ToCrLfPosition(cursor.selectionStart());
    return {start, ToCrLfPosition(cursor.selectionEnd()) - start};
}

void TextView::Select(ui::TextSelection selection) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(ToDocumentPosition(selection.start));
    cursor.setPosition(ToDocumentPosition(selection.start + std::max(selection.length, 0)),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool TextView::Modified() const { return document()->isModified(); }

void TextView::SetModified(bool modified) { document()->setModified(modified); }

void TextView::Undo() { undo(); }
void TextView::Cut() { cut(); }
void TextView::Copy() { copy(); }
void TextView::Paste() { paste(); }

void TextView::SetDisplayFont(const ui::FontChoice& font) {
    displayFont_ = font;
    setFont(ToQFont(font.font));
    QPalette colours = palette();
    const QColor text = ToQColor(font.colour);
    if (text.isValid()) {
        colours.setColor(QPalette::Active, QPalette::Text, text);
        colours.setColor(QPalette::Inactive, QPalette::Text, text);
    }
    setPalette(colours);
}

void TextView::Focus() { setFocus(); }

void TextView::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    QMimeData plain;
    plain.setText(ToQString(ui::ToWindows1250Repertoire(ToUtf8(source->text()))));
    QPlainTextEdit::insertFromMimeData(&plain);
}

namespace {

// `text` with every character Windows-1250 cannot hold as "?".
QString InListRepertoire(const QString& text) {
    return ToQString(ui::ToWindows1250Repertoire(ToUtf8(text)));
}

}  // namespace

void TextView::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const QString held = InListRepertoire(typed);
    if (typed.isEmpty() || held == typed) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), held, event->isAutoRepeat(),
                       static_cast<ushort>(event->count()));
    QPlainTextEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void TextView::inputMethodEvent(QInputMethodEvent* event) {
    const QString held = InListRepertoire(event->commitString());
    if (held == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(held, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

}  // namespace qtui
