#pragma once
// The font dialog: Qt's own font chooser (name, style, size, effects) with the colour of the
// text beside it, as the Windows font dialog has it, in one dialog with OK and Cancel. The
// colours are the sixteen basic colours of that dialog.
#include "ui/look.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QFontDialog;

namespace qtui {

class FontDialog final : public QDialog {
    Q_OBJECT
public:
    FontDialog(QWidget* owner, const ui::FontChoice& start);

    // The choice as the dialog shows it now. The start colour comes back unchanged unless
    // another colour was picked.
    ui::FontChoice Choice() const;

    // Object names: "Fonts" (the embedded QFontDialog), "Colour" (the combo box).
    QFontDialog* Fonts() const { return fonts_; }
    QComboBox* Colour() const { return colour_; }

    // Shows the dialog modal to `owner`; the choice, or nothing when cancelled.
    static std::optional<ui::FontChoice> Ask(QWidget* owner, const ui::FontChoice& start);

private:
    ui::FontChoice start_;
    QFontDialog* fonts_;
    QComboBox* colour_;
    int startIndex_ = 0;
};

}  // namespace qtui
