#pragma once
// TForm3: the help window. Each call makes a new window with the program's fixed text,
// which shows itself at once; typed text is not kept, and the window is destroyed when
// it is closed.
#include <QWidget>

class QPlainTextEdit;

namespace windows {

enum class HelpProgram { Quasigeoid, Transformation };

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(HelpProgram program, QWidget* parent = nullptr);
    QPlainTextEdit* Memo1;

protected:
    void closeEvent(QCloseEvent* event) override;  // FormClose

private:
    void FormClose(QCloseEvent* event);
};

// The main windows' StaticText8Click: a new help window, already shown.
TForm3* OpenHelpWindow(HelpProgram program);

}  // namespace windows
