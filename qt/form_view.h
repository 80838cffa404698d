#pragma once
// A form's window built from its table: every control made with its original object name,
// at its place, in its font and colours; clicks and changes reported to the controller by
// role.
#include "qt/native_window.h"
#include "ui/screen_fit.h"
#include "ui/views.h"

#include <QPointer>

#include <map>
#include <vector>

class QWidget;

namespace qtui {

class FormWindow;

class FormView final : public ui::FormView, public NativeWindow {
public:
    // `owner`: the window it belongs to and stays above, or null.
    FormView(const ui::FormSpec& form, ui::FormEvents& events, QWidget* owner);
    ~FormView() override;
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    void Show() override;
    void Hide() override;
    bool IsShown() const override;
    void SetCaption(const std::string& caption) override;
    void SetControlText(int role, const std::string& text) override;
    void SetControlBackground(int role, ui::Colour colour) override;
    void SetControlVisible(int role, bool visible) override;
    bool IsChecked(int role) const override;
    ui::ComboBoxState ComboBox(int role) const override;
    void SetGauge(int role, int position, int maximum) override;

    QWidget* Widget() const override;
    // The text controls that could not be as wide as their text on a scaled screen.
    const std::vector<ui::ShortRoom>& ShortRooms() const { return shortRooms_; }

private:
    struct Control {
        const ui::ControlSpec* spec;
        QWidget* widget;
    };
    void BuildControls();
    QWidget* MakeControl(const ui::ControlSpec& spec, QWidget* parent);
    void Connect(const ui::ControlSpec& spec, QWidget* widget);
    void GroupRadioButtons();
    void FitToScreen();
    const Control& At(int role) const;

    const ui::FormSpec& form_;
    ui::FormEvents& events_;
    QPointer<FormWindow> window_;
    std::map<int, Control> controls_;
    std::vector<ui::ShortRoom> shortRooms_;
};

}  // namespace qtui
