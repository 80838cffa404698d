#pragma once
// The editor's text control: plain text in one font for the whole text, no word wrap, both
// scroll bars, the selection visible also without the focus. It speaks UTF-8 with CR LF
// line breaks to the core, and counts every line break as two characters (CR and LF) in
// the positions of a selection, as in a file of CR LF lines.
#include "ui/views.h"

#include <QPlainTextEdit>

namespace qtui {

class TextView final : public QPlainTextEdit, public ui::TextView {
    Q_OBJECT
public:
    explicit TextView(QWidget* parent = nullptr);

    std::string Text() const override;
    void SetText(const std::string& text) override;
    ui::TextSelection Selection() const override;
    void Select(ui::TextSelection selection) override;
    bool Modified() const override;
    void SetModified(bool modified) override;
    void Undo() override;
    void Cut() override;
    void Copy() override;
    void Paste() override;
    void SetDisplayFont(const ui::FontChoice& font) override;
    void Focus() override;

    // The font and colour the text is shown in now.
    ui::FontChoice DisplayFont() const { return displayFont_; }

protected:
    // Pasted text takes the form it will have in the file: characters Windows-1250 cannot
    // hold become "?" at once, not only when saved.
    void insertFromMimeData(const QMimeData* source) override;
    // Typed text takes the list's repertoire as it is typed, as pasted text does.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    int ToCrLfPosition(int documentPosition) const;
    int ToDocumentPosition(int crlfPosition) const;
    ui::FontChoice displayFont_;
};

}  // namespace qtui
