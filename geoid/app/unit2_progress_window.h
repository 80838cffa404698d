#pragma once
// TForm2: the progress window "Czytanie geoidy". Its OK button carries out a whole run of
// the height tasks with the work folder and frame of the latest press of the main window's
// run button, and the ticks as they are when the run prepares its tasks. The gauge shows
// the model being read; after a load the window hides for good, after a missing (or
// unusable) model it stays open and OK tries again.
#include <QDialog>

class QLabel;
class QPushButton;

namespace geoid::app {

class TForm1;
class TGauge;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(TForm1& main_window);

    TGauge* Gauge1;
    QLabel* Label1;
    QPushButton* Button1;

    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TForm1& main_window_;
    bool centred_ = false;
};

}  // namespace geoid::app
