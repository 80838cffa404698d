#pragma once
// The list editor window from its table: the main menu (with the "&" access letters, no
// shortcut keys), a flat toolbar (ToolbarWindow32) with picture buttons, their hints and the
// gaps, and on it the track bar, the size box and ZAMKNIJ; below it the list's text in a
// multi-line EDIT with the popup menu. It stays on top, centred on the screen when made.
// Menu items and toolbar buttons carry the command ids of control_ids.h.
#include "ui/views.h"
#include "win32/find_dialog.h"
#include "win32/font_set.h"
#include "win32/native_window.h"
#include "win32/pictures.h"
#include "win32/text_view.h"
#include "win32/top_level_window.h"

#include <memory>
#include <string>
#include <vector>

namespace win32 {

class EditorView final : public ui::EditorView, public NativeWindow {
public:
    EditorView(const Pictures& pictures, const ui::EditorFormSpec& form, ui::EditorEvents& events);
    ~EditorView() override;
    EditorView(const EditorView&) = delete;
    EditorView& operator=(const EditorView&) = delete;

    void Show() override;
    void Hide() override;
    bool IsShown() const override;
    void SetCaption(const std::string& caption) override;
    ui::TextView& Text() override { return *text_; }
    ui::FindDialogView& FindDialog() override { return *find_; }
    void SetTrackBarPosition(int position) override;
    void SetSizeBoxText(const std::string& text) override;
    std::string SizeBoxText() const override;

    HWND Handle() const override { return window_; }
    HWND TextHandle() const { return edit_; }
    HWND ToolBarHandle() const { return toolBar_; }
    HWND TrackBarHandle() const { return trackBar_; }
    HWND SizeBoxHandle() const { return sizeBox_; }
    HWND FindDialogHandle() const { return find_->Handle(); }
    HMENU PopupMenu() const { return popupMenu_; }
    int Dpi() const { return dpi_; }

private:
    template <class Owner>
    friend LRESULT CALLBACK OwnedWindowProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK TextProcedure(HWND window, UINT message, WPARAM w, LPARAM l,
                                          UINT_PTR id, DWORD_PTR self);
    static LRESULT CALLBACK SizeBoxProcedure(HWND window, UINT message, WPARAM w, LPARAM l,
                                             UINT_PTR id, DWORD_PTR self);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);

    void CreateMenus();
    void CreateToolBar();
    void CreateToolControls();
    void PlaceToolControls();
    void LayoutClient();
    void ApplyDpi();
    void RestoreFocus();  // the control that had it, else the text
    void ShowPopupMenu(LPARAM at);
    bool OnNotify(NMHDR* header);

    const Pictures& pictures_;
    const ui::EditorFormSpec& form_;
    ui::EditorEvents& events_;
    HWND window_ = nullptr;
    HWND toolBar_ = nullptr;
    HWND trackBar_ = nullptr;
    HWND sizeBox_ = nullptr;
    HWND closeButton_ = nullptr;
    HWND edit_ = nullptr;
    HMENU popupMenu_ = nullptr;
    HIMAGELIST images_ = nullptr;
    TopLevelWindow topLevel_;  // icons, the control that had the focus when it was left
    int dpi_ = 96;
    int trackBarPosition_ = 0;
    FontSet fonts_;
    std::vector<std::wstring> hints_;  // by toolbar item, for the tooltips
    std::vector<int> toolItems_;       // the toolbar item of each tool of the table
    std::unique_ptr<TextView> text_;
    std::unique_ptr<win32::FindDialog> find_;
};

}  // namespace win32
