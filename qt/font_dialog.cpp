#include "qt/font_dialog.h"

#include "qt/look.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPushButton>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <iterator>

namespace qtui {
namespace {

struct NamedColour {
    const char* name;
    ui::Colour colour;
};
// The basic colours of the Windows font dialog, in its order.
const NamedColour kBasicColours[] = {
    {"Czarny", ui::Colour::Rgb(0, 0, 0)},          {"Kasztanowy", ui::Colour::Rgb(128, 0, 0)},
    {"Zielony", ui::Colour::Rgb(0, 128, 0)},       {"Oliwkowy", ui::Colour::Rgb(128, 128, 0)},
    {"Granatowy", ui::Colour::Rgb(0, 0, 128)},     {"Purpurowy", ui::Colour::Rgb(128, 0, 128)},
    {"Zielonomodry", ui::Colour::Rgb(0, 128, 128)}, {"Szary", ui::Colour::Rgb(128, 128, 128)},
    {"Srebrny", ui::Colour::Rgb(192, 192, 192)},   {"Czerwony", ui::Colour::Rgb(255, 0, 0)},
    {"Limonowy", ui::Colour::Rgb(0, 255, 0)},      {"Żółty", ui::Colour::Rgb(255, 255, 0)},
    {"Niebieski", ui::Colour::Rgb(0, 0, 255)},     {"Fuksja", ui::Colour::Rgb(255, 0, 255)},
    {"Akwamaryna", ui::Colour::Rgb(0, 255, 255)},  {"Biały", ui::Colour::Rgb(255, 255, 255)},
};

QIcon Swatch(const QColor& colour) {
    QPixmap pixmap(24, 12);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

// The font with the name of its style as the font database has it ("Regular", "Bold
// Italic"): Qt's font dialog looks for the style of the font it starts from under that name,
// and under Polish translations it would otherwise look for a translated name, find none and
// start from the family's first style.
QFont WithDatabaseStyleName(QFont font) {
    const QString family = font.family();
    for (const QString& style : QFontDatabase::styles(family)) {
        if (QFontDatabase::bold(family, style) == font.bold() &&
            QFontDatabase::italic(family, style) == font.italic()) {
            font.setStyleName(style);
            break;
        }
    }
    return font;
}

// Qt's font dialog as a part of this one: Enter and Escape go on to the whole dialog instead
// of ending the part alone.
class EmbeddedFontDialog final : public QFontDialog {
public:
    using QFontDialog::QFontDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->ignore();
            return;
        }
        QFontDialog::keyPressEvent(event);
    }
};

}  // namespace

FontDialog::FontDialog(QWidget* owner, const ui::FontChoice& start)
    : QDialog(owner), start_(start) {
    setObjectName(QStringLiteral("FontDialog1"));
    fonts_ = new EmbeddedFontDialog(WithDatabaseStyleName(ToQFont(start.font)), this);
    fonts_->setObjectName(QStringLiteral("Fonts"));
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setWindowFlags(Qt::Widget);
    setWindowTitle(fonts_->windowTitle());  // Qt's own, in the user's language

    colour_ = new QComboBox(this);
    colour_->setObjectName(QStringLiteral("Colour"));
    const QColor startColour = ToQColor(start.colour);
    startIndex_ = -1;
    for (const NamedColour& named : kBasicColours) {
        const QColor colour = ToQColor(named.colour);
        colour_->addItem(Swatch(colour), QString::fromUtf8(named.name));
        if (startIndex_ < 0 && colour == startColour) startIndex_ = colour_->count() - 1;
    }
    if (startIndex_ < 0) {
        // A colour of the user's own before: kept as the first choice.
        colour_->insertItem(0, Swatch(startColour), QStringLiteral("Bieżący"));
        startIndex_ = 0;
    }
    colour_->setCurrentIndex(startIndex_);
    auto* colourLabel = new QLabel(QStringLiteral("&Kolor:"), this);
    colourLabel->setBuddy(colour_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter is OK (the embedded part's own hidden buttons would otherwise keep that role).
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);

    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(colour_, 1);
    colourRow->addStretch(2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

ui::FontChoice FontDialog::Choice() const {
    ui::FontChoice choice;
    choice.font = FromQFont(fonts_->currentFont(), start_.font.characterSet);
    const int index = colour_->currentIndex();
    if (index == startIndex_) {
        choice.colour = start_.colour;
    } else {
        const int basic = colour_->count() > static_cast<int>(std::size(kBasicColours)) ? index - 1
                                                                                       : index;
        choice.colour = kBasicColours[basic].colour;
    }
    return choice;
}

std::optional<ui::FontChoice> FontDialog::Ask(QWidget* owner, const ui::FontChoice& start) {
    FontDialog dialog(owner, start);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}

}  // namespace qtui
