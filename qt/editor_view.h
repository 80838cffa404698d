#pragma once
// The list editor window Form4 built from its table: the main menu, the toolbar with its
// gaps, flat picture buttons and hints, the track bar and size box, ZAMKNIJ, the text with
// its popup menu, and the find dialog. It stays on top and opens centred on the screen.
#include "qt/native_window.h"
#include "ui/views.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QLineEdit;
class QSlider;

namespace qtui {

class FindDialog;
class TextView;

class EditorWindow final : public QMainWindow {
    Q_OBJECT
public:
    EditorWindow(const ui::EditorFormSpec& form, ui::EditorEvents& events);

    TextView* Text() const { return text_; }
    FindDialog* Find() const { return find_; }
    QSlider* TrackBar() const { return trackBar_; }
    QLineEdit* SizeBox() const { return sizeBox_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolBar(const ui::EditorFormSpec& form);
    void BuildMenus(const ui::EditorFormSpec& form);

    ui::EditorEvents& events_;
    TextView* text_;
    FindDialog* find_;
    QSlider* trackBar_ = nullptr;
    QLineEdit* sizeBox_ = nullptr;
};

class EditorView final : public ui::EditorView, public NativeWindow {
public:
    EditorView(const ui::EditorFormSpec& form, ui::EditorEvents& events);
    ~EditorView() override;
    EditorView(const EditorView&) = delete;
    EditorView& operator=(const EditorView&) = delete;

    void Show() override;
    void Hide() override;
    bool IsShown() const override;
    void SetCaption(const std::string& caption) override;
    ui::TextView& Text() override;
    ui::FindDialogView& FindDialog() override;
    void SetTrackBarPosition(int position) override;
    void SetSizeBoxText(const std::string& text) override;
    std::string SizeBoxText() const override;

    QWidget* Widget() const override;

private:
    QPointer<EditorWindow> window_;
};

}  // namespace qtui
