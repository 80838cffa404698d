#pragma once
// The editor's text control: plain text in one font, loaded from and saved to Windows-1250
// bytes without changing any of them. Each line keeps the line end it had in the file
// (CR LF, a lone LF or a lone CR); lines the user adds end like the file's first line
// break, or with CR LF in a file that has none.
//
// Character positions (selection start and length, the search start) count every line
// break as two characters, CR and LF, as in a file of CR LF lines.
#include <QPlainTextEdit>
#include <QByteArray>
#include <QString>

namespace windows {

enum class LineEnd { CrLf, Lf, Cr };

class ListTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ListTextEdit(QWidget* parent = nullptr);

    // Replaces the whole text (clears the undo history and the modified mark).
    void LoadBytes(const QByteArray& bytes);
    // The text as the bytes Zapisz writes.
    QByteArray Bytes() const;
    // Replaces the whole text by `text` whose lines end in CR LF.
    void SetTextCrLf(const QString& text);

    // The whole text with every line break written CR LF (U+000D U+000A).
    QString CrLfText() const;
    QString SelectedCrLfText() const;
    int SelStart() const;
    int SelLength() const;
    // Selects `length` characters from `start`, both counted as in CrLfText().
    void SetSel(int start, int length);

protected:
    // Pasted text takes the form it will have in the file: characters that Windows-1250
    // cannot hold become "?" at once, not only when saved.
    void insertFromMimeData(const QMimeData* source) override;

private:
    int ToCrLfPosition(int document_position) const;
    int ToDocumentPosition(int crlf_position) const;
    LineEnd new_line_end_ = LineEnd::CrLf;
};

}  // namespace windows
