#pragma once
// TForm1: the main window of KOORDEX. It shows which input and result lists exist in the
// work folder, takes the input and output frames, the precision and the additional lists,
// runs the transformation, opens any of the twelve lists in the editor and the help window.
// Controls and handlers keep their original names.
#include "etrf/run_types.h"
#include "platform/file_system.h"

#include <QWidget>

#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace windows {
class ClickPanel;
}

namespace etrf::app {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The lists are looked for in `work_folder` (normally the folder of the executable;
    // tests give their own).
    explicit TForm1(std::string work_folder = platform::ExecutableFolder(),
                    QWidget* parent = nullptr);

    const std::string& WorkFolder() const { return work_folder_; }
    int OutputDecimals() const { return output_decimals_; }
    etrf::ExtraLists ExtraListsChosen() const { return extra_lists_; }
    // The presence flags last found (at start or by the last run that looked).
    const etrf::ListPresence& Presence() const { return presence_; }

    QLabel* Image2;
    QLabel* StaticText5;
    QLabel* StaticText4;
    QLabel* Label2;
    QLabel* Label1;
    windows::ClickPanel* StaticText8;
    QLabel* Label9;
    QComboBox* ComboBox1;
    QLabel* Label10;
    QComboBox* ComboBox2;
    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    windows::ClickPanel* Panel1;
    windows::ClickPanel* Panel2;
    windows::ClickPanel* Panel3;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QGroupBox* GroupBox2;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    windows::ClickPanel* Panel4;
    windows::ClickPanel* Panel5;
    windows::ClickPanel* Panel6;
    QLabel* Label7;
    QLabel* Label6;
    QLabel* Label8;
    windows::ClickPanel* Panel7;
    windows::ClickPanel* Panel8;
    windows::ClickPanel* Panel9;
    windows::ClickPanel* Panel10;
    windows::ClickPanel* Panel11;
    windows::ClickPanel* Panel12;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QStatusBar* StatusBar1;

    void FormCreate();
    void BitBtn1Click();
    void ComboBox2Change();
    void Panel1Click();
    void Panel2Click();
    void Panel3Click();
    void Panel4Click();
    void Panel5Click();
    void Panel6Click();
    void Panel7Click();
    void Panel8Click();
    void Panel9Click();
    void Panel10Click();
    void Panel11Click();
    void Panel12Click();
    void StaticText8Click();
    void BitBtn2Click();

protected:
    // Asks each editor with unsaved changes first; a Cancel keeps the program running.
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ConnectHandlers();
    // Panels 1 to 6 whose list is flagged present take the highlight (never taken back).
    void HighlightPresentLists(const etrf::ListPresence& presence);
    void OpenPanelList(int panel_number);

    std::string work_folder_;
    int output_decimals_ = 4;
    etrf::ExtraLists extra_lists_ = etrf::ExtraLists::None;
    etrf::ListPresence presence_;
};

// The item chosen in a combo box whose text may also be typed: -1 when the text shown is
// not the chosen item's (typed by the user, or nothing chosen yet).
int ChosenItem(const QComboBox* box);

}  // namespace etrf::app
