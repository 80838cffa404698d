#include "windows/list_text_edit.h"

#include "platform/windows1250.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace windows {
namespace {

// The line end that followed a block's text in the file.
class LineEndData final : public QTextBlockUserData {
public:
    explicit LineEndData(LineEnd end) : end(end) {}
    const LineEnd end;
};

QString Decode(const QByteArray& bytes, qsizetype from, qsizetype to) {
    QString text(to - from, Qt::Uninitialized);
    for (qsizetype i = from; i < to; ++i) {
        text[i - from] = QChar(static_cast<char16_t>(
            platform::Windows1250ToCodePoint(static_cast<unsigned char>(bytes[i]))));
    }
    return text;
}

void Encode(const QString& text, QByteArray& out) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        const auto byte = platform::CodePointToWindows1250(ch.unicode());
        out += byte ? static_cast<char>(*byte) : '?';
    }
}

QString ToWindows1250Repertoire(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\r' || ch == u'\n' || platform::CodePointToWindows1250(ch.unicode())) {
            out += ch;
        } else {
            if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
            out += u'?';
        }
    }
    return out;
}

const char* LineEndBytes(LineEnd end) {
    switch (end) {
        case LineEnd::Lf: return "\n";
        case LineEnd::Cr: return "\r";
        case LineEnd::CrLf: break;
    }
    return "\r\n";
}

}  // namespace

ListTextEdit::ListTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void ListTextEdit::LoadBytes(const QByteArray& bytes) {
    QString text;
    std::vector<LineEnd> ends;
    qsizetype line_start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char b = bytes[i];
        if (b != '\r' && b != '\n') continue;
        text += Decode(bytes, line_start, i);
        text += u'\n';
        if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ends.push_back(LineEnd::CrLf);
            ++i;
        } else {
            ends.push_back(b == '\r' ? LineEnd::Cr : LineEnd::Lf);
        }
        line_start = i + 1;
    }
    text += Decode(bytes, line_start, bytes.size());

    setPlainText(text);
    QTextBlock block = document()->firstBlock();
    for (LineEnd end : ends) {
        block.setUserData(new LineEndData(end));
        block = block.next();
    }
    new_line_end_ = ends.empty() ? LineEnd::CrLf : ends.front();
}

void ListTextEdit::SetTextCrLf(const QString& text) {
    new_line_end_ = LineEnd::CrLf;
    setPlainText(text);
}

QByteArray ListTextEdit::Bytes() const {
    QByteArray out;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        Encode(block.text(), out);
        if (!block.next().isValid()) break;
        const auto* data = static_cast<const LineEndData*>(block.userData());
        out += LineEndBytes(data ? data->end : new_line_end_);
    }
    return out;
}

QString ListTextEdit::CrLfText() const {
    QString text;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        if (block != document()->firstBlock()) text += QStringLiteral("\r\n");
        text += block.text();
    }
    return text;
}

QString ListTextEdit::SelectedCrLfText() const {
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

int ListTextEdit::ToCrLfPosition(int document_position) const {
    return document_position + document()->findBlock(document_position).blockNumber();
}

int ListTextEdit::ToDocumentPosition(int crlf_position) const {
    int crlf_block_start = 0;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const int length = block.length() - 1;  // without the block's separator
        if (crlf_position <= crlf_block_start + length || !block.next().isValid()) {
            return block.position() + std::min(std::max(crlf_position - crlf_block_start, 0),
                                               length);
        }
        crlf_block_start += length + 2;
        if (crlf_position < crlf_block_start) return block.next().position();  // between CR and LF
    }
    return 0;
}

int ListTextEdit::SelStart() const { return ToCrLfPosition(textCursor().selectionStart()); }

int ListTextEdit::SelLength() const {
    const QTextCursor cursor = textCursor();
    return ToCrLfPosition(cursor.selectionEnd()) - ToCrLfPosition(cursor.selectionStart());
}

void ListTextEdit::SetSel(int start, int length) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(ToDocumentPosition(start));
    cursor.setPosition(ToDocumentPosition(start + length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void ListTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    QMimeData plain;
    plain.setText(ToWindows1250Repertoire(source->text()));
    QPlainTextEdit::insertFromMimeData(&plain);
}

}  // namespace windows

