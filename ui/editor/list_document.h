#pragma once
// A list as the editor holds it: the file's Windows-1250 bytes shown as text, and the line
// ends the file had, so that saving gives back every byte the user did not change.
//
// The text goes to and from the text control as UTF-8 with every line break written CR LF;
// a character position there counts a line break as two characters, as in a file of CR LF
// lines, and every other character as one (each is one byte of the file).
//
// Each line keeps the line end it had in the file (CR LF, a lone LF or a lone CR). After
// editing, lines are matched to the file's from the start and from the end; the lines in
// between take the ends of the file's lines in between, in order, and any further new line
// takes the file's first line end (CR LF in a file with none).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class LineEnd : std::uint8_t { CrLf, Lf, Cr };

class ListDocument {
public:
    // An empty document: every line break written CR LF.
    ListDocument() = default;

    // Takes the file's bytes; returns the text for the control.
    std::string Load(std::string_view bytes);
    // Forgets the file: the text given next is a new one, written with CR LF.
    void Clear();
    // The bytes Zapisz writes for `text` (the control's text). Characters Windows-1250 cannot
    // hold are written as "?".
    std::string Save(std::string_view text) const;

private:
    std::vector<std::string> lines_;  // the file's lines as text, without their ends
    std::vector<LineEnd> ends_;       // the end after each line but the last
    LineEnd newLineEnd_ = LineEnd::CrLf;
};

// `text` with every character Windows-1250 cannot hold replaced by "?" (what pasting does).
std::string ToWindows1250Repertoire(std::string_view text);

}  // namespace ui
