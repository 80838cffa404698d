#include "win32/editor_view.h"

#include "ui/editor/list_document.h"
#include "ui/screen_fit.h"
#include "win32/control_ids.h"
#include "win32/dpi.h"
#include "win32/wide_text.h"

#include <stdexcept>

namespace win32 {
namespace {

using ui::ToolKind;

constexpr UINT_PTR kSubclassId = 1;
constexpr int kPictureSide = 16;  // the toolbar pictures, at 96 DPI

// Whether the list's code page holds the character `unit` (outside the surrogates).
bool IsWindows1250Character(wchar_t unit) {
    const std::string text = Narrow(std::wstring(1, unit));
    return ui::ToWindows1250Repertoire(text) == text;
}

bool IsCommandId(int id) {
    return id >= kCommandIdBase && id <= CommandId(ui::EditorCommand::FontDialog);
}

HMENU MenuFrom(const ui::MenuSpec& menu) {
    const HMENU popup = CreatePopupMenu();
    for (const ui::MenuItemSpec& item : menu.items) {
        const std::wstring text = Widen(item.text);
        AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(CommandId(item.command)), text.c_str());
    }
    return popup;
}

}  // namespace

EditorView::EditorView(const Pictures& pictures, const ui::EditorFormSpec& form,
                       ui::EditorEvents& events)
    : pictures_(pictures), form_(form), events_(events), trackBarPosition_(form.trackBar.position) {
    static const bool registered = [] {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)registered;
    RegisterTopLevelClass(kEditorClass, &OwnedWindowProcedure<EditorView>,
                          GetSysColorBrush(COLOR_BTNFACE));

    const std::wstring caption = Widen(form.caption);
    CreateWindowExW(form.stayOnTop ? WS_EX_TOPMOST : 0, kEditorClass, caption.c_str(),
                    WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT, 100, 100,
                    nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window_) throw std::runtime_error("the editor window cannot be made");
    dpi_ = WindowDpi(window_);
    CreateMenus();

    edit_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                            WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE |
                                ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_NOHIDESEL | ES_WANTRETURN,
                            0, 0, 0, 0, window_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditorTextId)),
                            GetModuleHandleW(nullptr), nullptr);
    SetWindowSubclass(edit_, &EditorView::TextProcedure, kSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
    text_ = std::make_unique<TextView>(edit_, dpi_);
    text_->SetDisplayFont(form.displayFont);
    find_ = std::make_unique<win32::FindDialog>(window_);

    CreateToolBar();
    CreateToolControls();

    // 642 x 531 outside, centred on the screen's work area.
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int width = Scaled(form.outerSize.width, dpi_);
    const int height = Scaled(form.outerSize.height, dpi_);
    const ui::Rect placed =
        ui::PlaceInWorkArea({work.left + (work.right - work.left - width) / 2,
                             work.top + (work.bottom - work.top - height) / 2, width, height},
                            {work.left, work.top, work.right - work.left, work.bottom - work.top});
    SetWindowPos(window_, nullptr, placed.left, placed.top, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (const int dpi = WindowDpi(window_); dpi != dpi_) {
        dpi_ = dpi;
        ApplyDpi();
    }
    LayoutClient();
    topLevel_.SetIcons(window_, form_.icon, dpi_);
}

EditorView::~EditorView() {
    find_.reset();  // its window first, while the text it points to still exists
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        RemoveWindowSubclass(edit_, &EditorView::TextProcedure, kSubclassId);
        RemoveWindowSubclass(sizeBox_, &EditorView::SizeBoxProcedure, kSubclassId);
        DestroyWindow(window_);
    }
    if (popupMenu_) DestroyMenu(popupMenu_);
    if (images_) ImageList_Destroy(images_);
}

LRESULT EditorView::Handle(UINT message, WPARAM w, LPARAM l) {
    if (message == win32::FindDialog::Message()) {
        if (find_ && find_->OnFindMessage(*reinterpret_cast<const FINDREPLACEW*>(l))) {
            events_.OnFindNext();
            find_->KeepAbove();
        }
        return 0;
    }
    switch (message) {
        case WM_COMMAND: {
            const int id = LOWORD(w);
            if (IsCommandId(id) && (HIWORD(w) == BN_CLICKED || l == 0)) {
                events_.OnCommand(static_cast<ui::EditorCommand>(id - kCommandIdBase));
            }
            return 0;
        }
        case WM_HSCROLL:
            if (reinterpret_cast<HWND>(l) == trackBar_ && trackBar_) {
                // Reported once per real change of position, whatever moved it.
                const int position = static_cast<int>(SendMessageW(trackBar_, TBM_GETPOS, 0, 0));
                if (position != trackBarPosition_) {
                    trackBarPosition_ = position;
                    events_.OnTrackBarChange(position);
                }
            }
            return 0;
        case WM_NOTIFY:
            if (OnNotify(reinterpret_cast<NMHDR*>(l))) return 0;
            break;
        case WM_CTLCOLOREDIT:
            if (reinterpret_cast<HWND>(l) == edit_ && text_) {
                const HDC dc = reinterpret_cast<HDC>(w);
                SetTextColor(dc, text_->TextColour());
                SetBkColor(dc, GetSysColor(COLOR_WINDOW));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
            }
            break;
        case WM_SIZE: LayoutClient(); return 0;
        case WM_CLOSE: events_.OnCloseRequest(); return 0;
        case WM_ACTIVATE:
            if (topLevel_.OnActivate(window_, w)) RestoreFocus();
            return 0;
        case WM_SETFOCUS: RestoreFocus(); return 0;
        case WM_DPICHANGED: {
            dpi_ = HIWORD(w);
            ApplyDpi();
            MoveIntoWorkArea(window_, *reinterpret_cast<const RECT*>(l));
            LayoutClient();
            return 0;
        }
        case kEditorGetTextColour:
            return static_cast<LRESULT>(text_ ? text_->TextColour() : CLR_INVALID);
        default: break;
    }
    return DefWindowProcW(window_, message, w, l);
}

LRESULT CALLBACK EditorView::TextProcedure(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                           DWORD_PTR selfData) {
    auto* self = reinterpret_cast<EditorView*>(selfData);
    switch (message) {
        case WM_PASTE:
            // Ctrl+V and Shift+Insert come here too: the text takes the list's repertoire.
            self->text_->Paste();
            return 0;
        case WM_CONTEXTMENU: self->ShowPopupMenu(l); return 0;
        case WM_CHAR: {
            // A typed character the list cannot hold becomes "?" at once, as a pasted one
            // does; a pair of surrogates is one character and one "?".
            const auto unit = static_cast<wchar_t>(w);
            if (unit >= 0xD800 && unit <= 0xDBFF) return 0;
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                return DefSubclassProc(window, message, L'?', l);
            }
            if (unit >= 0x80 && !IsWindows1250Character(unit)) {
                return DefSubclassProc(window, message, L'?', l);
            }
            break;
        }
        default: break;
    }
    return DefSubclassProc(window, message, w, l);
}

LRESULT CALLBACK EditorView::SizeBoxProcedure(HWND window, UINT message, WPARAM w, LPARAM l,
                                              UINT_PTR, DWORD_PTR selfData) {
    auto* self = reinterpret_cast<EditorView*>(selfData);
    if (message == WM_KEYDOWN && w == VK_RETURN) {
        self->events_.OnSizeBoxEnter();
        return 0;
    }
    if (message == WM_CHAR && (w == L'\r' || w == L'\n')) return 0;  // no beep
    return DefSubclassProc(window, message, w, l);
}

void EditorView::CreateMenus() {
    const HMENU bar = CreateMenu();
    for (const ui::MenuSpec& menu : form_.menus) {
        const std::wstring title = Widen(menu.title);
        AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(MenuFrom(menu)),
                    title.c_str());
    }
    SetMenu(window_, bar);  // destroyed with the window
    popupMenu_ = MenuFrom(form_.popup);
}

void EditorView::CreateToolBar() {
    toolBar_ = CreateWindowExW(
        0, TOOLBARCLASSNAMEW, nullptr,
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NORESIZE |
            CCS_NOPARENTALIGN | CCS_NODIVIDER,
        0, 0, 0, 0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditorToolBarId)),
        GetModuleHandleW(nullptr), nullptr);
    SendMessageW(toolBar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);

    const int side = Scaled(kPictureSide, dpi_);
    if (images_) ImageList_Destroy(images_);
    images_ = ImageList_Create(side, side, ILC_COLOR32, 16, 4);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    SendMessageW(toolBar_, TB_SETBITMAPSIZE, 0, MAKELPARAM(side, side));
    SendMessageW(toolBar_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_));
    SendMessageW(toolBar_, TB_SETBUTTONSIZE, 0, MAKELPARAM(Scaled(23, dpi_), Scaled(23, dpi_)));

    hints_.clear();
    toolItems_.clear();
    std::vector<TBBUTTON> buttons;
    for (const ui::ToolSpec& tool : form_.tools) {
        TBBUTTON button{};
        toolItems_.push_back(static_cast<int>(buttons.size()));
        if (tool.kind == ToolKind::PictureButton) {
            BitmapHandle picture = pictures_.MakeBitmap(tool.picture, SIZE{side, side}, face);
            button.iBitmap = picture ? ImageList_Add(images_, picture.get(), nullptr) : I_IMAGENONE;
            button.idCommand = CommandId(tool.command);
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = BTNS_BUTTON;
            hints_.push_back(Widen(tool.hint));
        } else {
            // A gap, or the room of a control laid over the toolbar.
            button.iBitmap = Scaled(tool.width, dpi_);
            button.fsStyle = BTNS_SEP;
            hints_.emplace_back();
        }
        buttons.push_back(button);
    }
    SendMessageW(toolBar_, TB_ADDBUTTONSW, buttons.size(),
                 reinterpret_cast<LPARAM>(buttons.data()));
    // A picture button of another width than the toolbar's (the font dialog's, 25).
    for (std::size_t i = 0; i < form_.tools.size(); ++i) {
        const ui::ToolSpec& tool = form_.tools[i];
        if (tool.kind != ToolKind::PictureButton || tool.width == 23) continue;
        TBBUTTONINFOW info{};
        info.cbSize = sizeof(info);
        info.dwMask = TBIF_SIZE;
        info.cx = static_cast<WORD>(Scaled(tool.width, dpi_));
        SendMessageW(toolBar_, TB_SETBUTTONINFOW, static_cast<WPARAM>(CommandId(tool.command)),
                     reinterpret_cast<LPARAM>(&info));
    }
}

void EditorView::CreateToolControls() {
    for (const ui::ToolSpec& tool : form_.tools) {
        switch (tool.kind) {
            case ToolKind::TrackBar: {
                trackBar_ = CreateWindowExW(
                    0, TRACKBAR_CLASSW, nullptr,
                    WS_CHILD | WS_VISIBLE | TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS | TBS_FIXEDLENGTH,
                    0, 0, 0, 0, window_,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditorTrackBarId)),
                    GetModuleHandleW(nullptr), nullptr);
                const ui::TrackBarSpec& bar = form_.trackBar;
                SendMessageW(trackBar_, TBM_SETRANGE, FALSE, MAKELPARAM(bar.minimum, bar.maximum));
                SendMessageW(trackBar_, TBM_SETTICFREQ, static_cast<WPARAM>(bar.tickFrequency), 0);
                SendMessageW(trackBar_, TBM_SETPAGESIZE, 0, bar.tickFrequency);
                SendMessageW(trackBar_, TBM_SETPOS, TRUE, bar.position);
                break;
            }
            case ToolKind::SizeBox: {
                const std::wstring text = Widen(form_.sizeBoxText);
                sizeBox_ =
                    CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", text.c_str(),
                                    WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 0, 0, window_,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditorSizeBoxId)),
                                    GetModuleHandleW(nullptr), nullptr);
                SetWindowSubclass(sizeBox_, &EditorView::SizeBoxProcedure, kSubclassId,
                                  reinterpret_cast<DWORD_PTR>(this));
                break;
            }
            case ToolKind::TextButton: {
                const std::wstring caption = Widen(tool.caption);
                closeButton_ = CreateWindowExW(
                    0, L"BUTTON", caption.c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 0,
                    0, window_,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(CommandId(tool.command))),
                    GetModuleHandleW(nullptr), nullptr);
                break;
            }
            default: break;
        }
    }
    PlaceToolControls();
}

void EditorView::PlaceToolControls() {
    const int barHeight = Scaled(form_.toolBarHeight, dpi_);
    for (std::size_t i = 0; i < form_.tools.size(); ++i) {
        const ui::ToolSpec& tool = form_.tools[i];
        HWND control = nullptr;
        switch (tool.kind) {
            case ToolKind::TrackBar: control = trackBar_; break;
            case ToolKind::SizeBox: control = sizeBox_; break;
            case ToolKind::TextButton: control = closeButton_; break;
            default: continue;
        }
        RECT item{};
        SendMessageW(toolBar_, TB_GETITEMRECT, static_cast<WPARAM>(toolItems_[i]),
                     reinterpret_cast<LPARAM>(&item));
        const int height = Scaled(tool.height, dpi_);
        const HFONT font = fonts_.Get(tool.font ? *tool.font : form_.font, dpi_);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        // Over its room on the toolbar, centred in the toolbar's height.
        SetWindowPos(control, HWND_TOP, item.left, (barHeight - height) / 2,
                     Scaled(tool.width, dpi_), height, SWP_NOACTIVATE);
    }
    SendMessageW(trackBar_, TBM_SETTHUMBLENGTH,
                 static_cast<WPARAM>(Scaled(form_.trackBar.thumbLength, dpi_)), 0);
}

void EditorView::LayoutClient() {
    if (!toolBar_ || !edit_) return;
    RECT client{};
    GetClientRect(window_, &client);
    const int barHeight = Scaled(form_.toolBarHeight, dpi_);
    SetWindowPos(toolBar_, nullptr, 0, 0, client.right, barHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(edit_, nullptr, 0, barHeight, client.right,
                 std::max<int>(client.bottom - barHeight, 0), SWP_NOZORDER | SWP_NOACTIVATE);
}

void EditorView::ApplyDpi() {
    DestroyWindow(toolBar_);
    CreateToolBar();
    PlaceToolControls();
    fonts_.KeepOnly(dpi_);
    text_->SetDpi(dpi_);
    topLevel_.SetIcons(window_, form_.icon, dpi_);
}

void EditorView::RestoreFocus() {
    const HWND focus = topLevel_.RememberedFocus();
    SetFocus(focus ? focus : edit_);
}

void EditorView::ShowPopupMenu(LPARAM at) {
    POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    if (at == -1) {  // from the keyboard: at the caret
        GetCaretPos(&point);
        ClientToScreen(edit_, &point);
    }
    TrackPopupMenu(popupMenu_, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0,
                   window_, nullptr);
}

bool EditorView::OnNotify(NMHDR* header) {
    if (header->code != TTN_GETDISPINFOW) return false;
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
    const int id = static_cast<int>(header->idFrom);
    for (std::size_t i = 0; i < form_.tools.size(); ++i) {
        const ui::ToolSpec& tool = form_.tools[i];
        if (tool.kind == ToolKind::PictureButton && CommandId(tool.command) == id) {
            info->lpszText = hints_[i].data();
            return true;
        }
    }
    return false;
}

void EditorView::Show() { ShowTopLevel(window_); }

void EditorView::Hide() { HideTopLevel(window_); }

bool EditorView::IsShown() const { return IsTopLevelShown(window_); }

void EditorView::SetCaption(const std::string& caption) { SetTopLevelCaption(window_, caption); }

void EditorView::SetTrackBarPosition(int position) {
    trackBarPosition_ = position;
    SendMessageW(trackBar_, TBM_SETPOS, TRUE, position);
}

void EditorView::SetSizeBoxText(const std::string& text) {
    SetWindowTextW(sizeBox_, Widen(text).c_str());
}

std::string EditorView::SizeBoxText() const {
    wchar_t text[64] = {};
    GetWindowTextW(sizeBox_, text, 64);
    return Narrow(text);
}

}  // namespace win32
