#pragma once
// The window of a form (a main window, the progress window, a help window). Its own close is
// only reported. Enter presses the focused button, else the form's default button; Escape
// does nothing (no form closes on it).
#include <QWidget>

#include <functional>

class QPushButton;

namespace qtui {

class FormWindow final : public QWidget {
    Q_OBJECT
public:
    // `centreOnFirstShow`: the whole window, frame included, goes to the centre of the
    // screen when it is first shown (the frame is known only then).
    FormWindow(QWidget* owner, Qt::WindowFlags flags, bool centreOnFirstShow,
               std::function<void()> onCloseRequest);

    void SetDefaultButton(QPushButton* button);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::function<void()> onCloseRequest_;
    bool centreOnFirstShow_;
    QPushButton* defaultButton_ = nullptr;
};

}  // namespace qtui
