#pragma once
// TForm4: the list editor window shared by both programs. Controls and handlers keep
// their original names. The file commands, undo, clipboard and closing live in
// unit4_list_editor.cpp; find, print, bold and character size in
// unit4_search_print_size.cpp.
#include "platform/ui/dialog_service.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QSlider;
class QTextEdit;
class QToolBar;
class QToolButton;

namespace windows {

class ListTextEdit;

class TForm4 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    // The caption holds the full path of the file the window edits.
    QString Caption() const { return windowTitle(); }
    bool Modified() const;
    platform::ui::FontChoice DisplayFont() const;
    // Asked in turn when the program ends; windows opened earlier come first.
    unsigned long long CreationNumber() const { return creation_number_; }

    // Part of the window, by the original names.
    ListTextEdit* Memo1;
    QTextEdit* r1;  // the print copy: never shown
    QToolBar* ToolBar1;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton8;
    QToolButton* SpeedButton9;
    QToolButton* SpeedButton10;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton6;
    QSlider* TrackBar1;
    QLineEdit* Edit1;
    QToolButton* SpeedButton11;
    QPushButton* SpeedButton12;
    QAction* Nowy1;
    QAction* Otwrz1;
    QAction* Zapisz1;
    QAction* Zapiszjako1;
    QAction* Drukuj1;
    QAction* Wyjcie1;
    QAction* Cofnij1;
    QAction* Wytnij1;
    QAction* Kopiuj1;
    QAction* Wklej1;
    QAction* Znajd2;
    QMenu* PopupMenu1;
    QAction* Cofnij2;
    QAction* Wytnij2;
    QAction* Kopiuj2;
    QAction* Wklej2;
    platform::ui::FindDialog* fd1;

    // File commands, undo, clipboard, closing.
    void SpeedButton4Click();  // Nowy
    void SpeedButton3Click();  // Otwórz
    void SpeedButton1Click();  // Zapisz
    void Zapiszjako1Click();
    void Wyjcie1Click();
    void SpeedButton12Click();
    // The close question; true when the window may close (the mark is then clear).
    bool spr();
    void Cofnij1Click();
    void SpeedButton7Click();
    void Cofnij2Click();
    void Wytnij1Click();
    void Wytnij2Click();
    void SpeedButton8Click();
    void Kopiuj1Click();
    void Kopiuj2Click();
    void SpeedButton9Click();
    void Wklej1Click();
    void Wklej2Click();
    void SpeedButton10Click();

    // Find, print, bold and character size.
    void SpeedButton2Click();  // Drukuj
    void SpeedButton5Click();  // shows fd1
    void asqwe();              // Find Next of fd1
    void SpeedButton6Click();  // bold toggle
    void TrackBar1Change();
    void tek(int key);         // key pressed down in Edit1
    void SpeedButton11Click(); // font dialog

protected:
    void closeEvent(QCloseEvent* event) override;  // Onclose
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Changes { NoneToSave, Saved, Discarded, Kept };

    void Onclose(QCloseEvent* event);
    // "Czy zapisać zmiany ?" when the mark is set; Yes saves to the caption's file.
    Changes AskAboutChanges();
    bool SaveTo(const QString& path);
    void ShowFileError(const QString& message);
    void SetDisplayFont(const platform::ui::FontChoice& font);
    void UndoAndMark();
    void BuildToolBar();
    void BuildMenus();

    unsigned long long creation_number_;
    platform::ui::FontChoice FontDialog1;  // the font dialog's own font, its starting point
    std::unique_ptr<QPrinter> pd1;         // made at the first print, keeps the choices
};

}  // namespace windows
