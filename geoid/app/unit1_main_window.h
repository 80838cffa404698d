#pragma once
// TForm1: the main window of quasimod_2008R. It shows which lists exist in the work folder,
// takes the frame of the ellipsoidal heights and the three task ticks, opens lists in the
// editor and the help window, and starts runs through progress windows (TForm2).
// Controls and handlers keep their original names.
#include "geodesy/reference_frame.h"
#include "geoid/height_run_host.h"
#include "geoid/height_task.h"
#include "platform/file_system.h"

#include <QWidget>

#include <string>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace windows {
class ClickPanel;
}

namespace geoid::app {

class TForm2;

// What a progress window's OK runs with: the pair handed over by the latest press of the
// run button, one for the whole program.
struct GeoidRunRequest {
    std::string workFolder;
    geodesy::ReferenceFrame frame = geodesy::ReferenceFrame::None;
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The lists and the model file are looked for in `work_folder` (normally the folder of
    // the executable; tests give their own).
    explicit TForm1(std::string work_folder = platform::ExecutableFolder(),
                    QWidget* parent = nullptr);

    const std::string& WorkFolder() const { return work_folder_; }
    geodesy::ReferenceFrame ReferenceFrame() const { return reference_frame_; }
    const GeoidRunRequest& LatestRunRequest() const { return latest_request_; }
    // The three ticks as they are now.
    TaskTicks Ticks() const;
    // The result panel of `task` takes the highlight colour (never taken back).
    void HighlightResultPanel(HeightTask task);

    QLabel* Image2;
    QLabel* StaticText5;
    QLabel* StaticText4;
    QLabel* Label2;
    QLabel* Label1;
    windows::ClickPanel* StaticText8;
    QLabel* Label3;
    QLabel* Label4;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QFrame* Bevel1;
    QLabel* StaticText1;
    QLabel* StaticText2;
    windows::ClickPanel* Panel1;
    windows::ClickPanel* Panel2;
    windows::ClickPanel* Panel3;
    windows::ClickPanel* Panel4;
    windows::ClickPanel* Panel5;
    windows::ClickPanel* Panel6;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QLabel* StaticText3;
    QLabel* StaticText6;
    QLabel* StaticText7;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QStatusBar* StatusBar1;

    void FormCreate();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void BitBtn1Click();
    void StartGeoidRun(const std::string& work_folder, geodesy::ReferenceFrame frame);
    void Panel1Click();
    void Panel2Click();
    void Panel3Click();
    void Panel4Click();
    void Panel5Click();
    void Panel6Click();
    void StaticText8Click();
    void BitBtn2Click();

protected:
    // Asks each editor with unsaved changes first; a Cancel keeps the program running.
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ConnectHandlers();

    std::string work_folder_;
    geodesy::ReferenceFrame reference_frame_ = geodesy::ReferenceFrame::None;
    GeoidRunRequest latest_request_;
};

}  // namespace geoid::app
