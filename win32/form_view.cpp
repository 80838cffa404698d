#include "win32/form_view.h"

#include "win32/custom_controls.h"
#include "win32/dpi.h"
#include "win32/top_level_window.h"
#include "win32/wide_text.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace win32 {
namespace {

using ui::ControlKind;

// Room for the drop-down list of a combo box below its field, at 96 DPI.
constexpr int kComboListHeight = 120;

DWORD FrameStyle(ui::FrameStyle frame) {
    switch (frame) {
        case ui::FrameStyle::FixedMain:
            return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
        case ui::FrameStyle::FixedDialog:
            return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
        case ui::FrameStyle::Sizeable: return WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    }
    return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
}

DWORD FrameExStyle(const ui::FormSpec& form) {
    DWORD style = form.frame == ui::FrameStyle::FixedDialog ? WS_EX_DLGMODALFRAME : 0;
    if (form.stayOnTop) style |= WS_EX_TOPMOST;
    return style;
}

HCURSOR CursorOf(ui::Cursor cursor) {
    switch (cursor) {
        case ui::Cursor::HandPoint: return LoadCursorW(nullptr, IDC_HAND);
        case ui::Cursor::Help: return LoadCursorW(nullptr, IDC_HELP);
        case ui::Cursor::Arrow: break;
    }
    return LoadCursorW(nullptr, IDC_ARROW);
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ComboItemText(HWND combo, int index) {
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

bool IsPushButton(HWND control) {
    wchar_t name[16] = {};
    GetClassNameW(control, name, 16);
    if (_wcsicmp(name, L"Button") != 0) return false;
    const LONG_PTR type = GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// A group box draws only its frame and title: its inside takes the window's background
// here (what lies on it is above it and clipped out).
LRESULT CALLBACK GroupBoxProcedure(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                   DWORD_PTR) {
    if (message == WM_ERASEBKGND) {
        const HDC dc = reinterpret_cast<HDC>(w);
        const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
            GetParent(window), WM_CTLCOLORSTATIC, w, reinterpret_cast<LPARAM>(window)));
        RECT rect;
        GetClientRect(window, &rect);
        FillRect(dc, &rect, brush);
        return 1;
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, &GroupBoxProcedure, 1);
    }
    return DefSubclassProc(window, message, w, l);
}

}  // namespace

FormView::FormView(const Pictures& pictures, const ui::FormSpec& form, ui::FormEvents& events,
                   HWND owner)
    : pictures_(pictures), form_(form), events_(events) {
    RegisterCustomControls();
    RegisterTopLevelClass(kFormClass, &OwnedWindowProcedure<FormView>, nullptr);

    dpi_ = WindowDpi(nullptr);
    const std::wstring caption = Widen(form.caption);
    CreateWindowExW(FrameExStyle(form), kFormClass, caption.c_str(), FrameStyle(form.frame),
                    CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, owner, nullptr,
                    GetModuleHandleW(nullptr), this);
    if (!window_)
        throw std::runtime_error("the window " + std::string(form.name) + " cannot be made");
    dpi_ = WindowDpi(window_);
    const bool hasMemo =
        std::any_of(form.controls.begin(), form.controls.end(),
                    [](const ui::ControlSpec& spec) { return spec.kind == ControlKind::Memo; });
    // A multi-line EDIT that knows it is in a dialog closes the window on Escape: a window
    // with a memo goes without the dialog keys.
    if (!hasMemo) SetPropW(window_, kDialogKeysProperty, reinterpret_cast<HANDLE>(1));
    CreateControls();
    Layout();
    PlaceWindow();
    // The monitor it landed on may have another scale than the one it was made on.
    if (const int dpi = WindowDpi(window_); dpi != dpi_) {
        dpi_ = dpi;
        Layout();
        PlaceWindow();
    }
    topLevel_.SetIcons(window_, form_.icon, dpi_);
}

FormView::~FormView() {
    if (window_) {
        RemovePropW(window_, kDialogKeysProperty);
        // No events reach the controller from here on.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

LRESULT FormView::Handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_COMMAND: OnCommand(LOWORD(w), HIWORD(w), reinterpret_cast<HWND>(l)); return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
            return OnControlColour(reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l));
        case WM_ERASEBKGND: {
            RECT rect;
            GetClientRect(window_, &rect);
            FillRect(reinterpret_cast<HDC>(w), &rect, backgroundBrush_.get());
            return 1;
        }
        case WM_PAINT: Paint(); return 0;
        case WM_CLOSE: events_.OnCloseRequest(); return 0;
        case WM_DPICHANGED: {
            dpi_ = HIWORD(w);
            Layout();
            MoveIntoWorkArea(window_, *reinterpret_cast<const RECT*>(l));
            topLevel_.SetIcons(window_, form_.icon, dpi_);
            InvalidateRect(window_, nullptr, TRUE);
            return 0;
        }
        case DM_GETDEFID: {
            // Enter presses the focused push button, else the window's default one.
            const HWND focus = GetFocus();
            if (focus && GetParent(focus) == window_ && IsPushButton(focus)) {
                return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
            }
            for (const Control& control : controls_) {
                if (control.spec->defaultButton && control.window) {
                    return MAKELRESULT(GetDlgCtrlID(control.window), DC_HASDEFID);
                }
            }
            return 0;
        }
        case WM_ACTIVATE:
            if (topLevel_.OnActivate(window_, w)) RestoreFocus();
            return 0;
        case WM_SETFOCUS: RestoreFocus(); return 0;
        case kFormGetControlBackground:
        case kFormGetControlForeground: {
            const Control* control = nullptr;
            for (const Control& candidate : controls_) {
                if (ControlId(candidate.spec->role) == static_cast<int>(w)) control = &candidate;
            }
            if (!control) return static_cast<LRESULT>(CLR_INVALID);
            return static_cast<LRESULT>(
                message == kFormGetControlBackground ? Background(*control) : Foreground(*control));
        }
        default: break;
    }
    return DefWindowProcW(window_, message, w, l);
}

void FormView::CreateControls() {
    backgroundBrush_.reset(
        CreateSolidBrush(ColourRef(form_.background, GetSysColor(COLOR_BTNFACE))));
    controls_.reserve(form_.controls.size());
    const ui::ControlSpec* previous = nullptr;
    for (const ui::ControlSpec& spec : form_.controls) {
        // A radio group: the run of consecutive radio buttons of one parent.
        const bool continuesGroup = previous && previous->kind == ControlKind::RadioButton &&
                                    spec.kind == ControlKind::RadioButton &&
                                    previous->parent == spec.parent;
        Control control;
        control.spec = &spec;
        control.background = spec.background;
        control.visible = spec.visible;
        control.window = CreateControl(spec, !continuesGroup);
        controls_.push_back(std::move(control));
        previous = &spec;
    }
    KeepRadioGroupsReachable();
    AddHints();
    for (Control& control : controls_) {
        ApplyBackground(control);
        const ui::ControlSpec& spec = *control.spec;
        if (!control.window) continue;
        // Group boxes lie beneath their controls and never paint over them.
        if (spec.kind == ControlKind::GroupBox) {
            SetWindowSubclass(control.window, &GroupBoxProcedure, 1, 0);
            SetWindowPos(control.window, HWND_BOTTOM, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
}

// A tool tip over each control with a hint (the picture that opens the map).
void FormView::AddHints() {
    hintTexts_.reserve(controls_.size());
    for (const Control& control : controls_) {
        if (!control.window || control.spec->hint.empty()) continue;
        if (!toolTips_) {
            toolTips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_,
                                        nullptr, GetModuleHandleW(nullptr), nullptr);
            if (!toolTips_) return;  // no hints rather than no window
        }
        hintTexts_.push_back(Widen(control.spec->hint));
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(control.window);
        tool.lpszText = hintTexts_.back().data();
        SendMessageW(toolTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

std::string FormView::HintOf(int role) const {
    if (!toolTips_) return {};
    wchar_t text[256] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(ControlHandle(role));
    tool.lpszText = text;
    if (!SendMessageW(toolTips_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) return {};
    return Narrow(text);
}

// An auto radio button takes the Tab stop of its group when it is checked and gives it up
// when it is not; a group with no checked button would have none and Tab would pass it by.
// Its first button keeps one then (focus alone checks nothing: OnCommand reports choices).
void FormView::KeepRadioGroupsReachable() {
    for (std::size_t first = 0; first < controls_.size();) {
        std::size_t end = first + 1;
        if (controls_[first].spec->kind != ControlKind::RadioButton) {
            first = end;
            continue;
        }
        while (end < controls_.size() && controls_[end].spec->kind == ControlKind::RadioButton &&
               controls_[end].spec->parent == controls_[first].spec->parent) {
            ++end;
        }
        bool anyStop = false;
        for (std::size_t index = first; index < end; ++index) {
            const HWND button = controls_[index].window;
            anyStop |= button && (GetWindowLongPtrW(button, GWL_STYLE) & WS_TABSTOP) != 0 &&
                       SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
        }
        if (!anyStop && controls_[first].window) {
            const HWND button = controls_[first].window;
            SetWindowLongPtrW(button, GWL_STYLE, GetWindowLongPtrW(button, GWL_STYLE) | WS_TABSTOP);
        }
        first = end;
    }
}

HWND FormView::CreateControl(const ui::ControlSpec& spec, bool startsRadioGroup) {
    const wchar_t* windowClass = nullptr;
    DWORD style = WS_CHILD | (spec.visible ? WS_VISIBLE : 0);
    DWORD exStyle = 0;
    std::wstring caption = Widen(spec.caption);
    switch (spec.kind) {
        case ControlKind::Label:
            windowClass = L"STATIC";
            style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX | WS_GROUP;
            break;
        case ControlKind::ClickLabel:
            windowClass = kPanelClass;
            style |= WS_GROUP;
            break;
        case ControlKind::Panel:
            windowClass = kPanelClass;
            style |= kPanelRaised | kPanelCentred | WS_GROUP;
            break;
        case ControlKind::Picture:
            windowClass = kPictureClass;
            style |= WS_GROUP;
            break;
        case ControlKind::RadioButton:
            windowClass = L"BUTTON";
            style |= BS_AUTORADIOBUTTON;
            if (startsRadioGroup) style |= WS_GROUP | WS_TABSTOP;
            break;
        case ControlKind::CheckBox:
            windowClass = L"BUTTON";
            style |= BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP;
            break;
        case ControlKind::ComboBox:
            windowClass = L"COMBOBOX";
            style |= CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_GROUP | WS_TABSTOP;
            break;
        case ControlKind::GroupBox:
            windowClass = L"BUTTON";
            style |= BS_GROUPBOX | WS_GROUP | WS_CLIPSIBLINGS;
            break;
        case ControlKind::Bevel: return nullptr;  // drawn by the window
        case ControlKind::Button:
            windowClass = L"BUTTON";
            style |=
                (spec.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_GROUP | WS_TABSTOP;
            break;
        case ControlKind::StatusBar:
            windowClass = STATUSCLASSNAMEW;
            style |= CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER | WS_GROUP;
            caption.clear();
            break;
        case ControlKind::Gauge:
            windowClass = kGaugeClass;
            style |= WS_GROUP;
            break;
        case ControlKind::Memo:
            windowClass = L"EDIT";
            style |=
                ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_GROUP | WS_TABSTOP;
            exStyle |= WS_EX_CLIENTEDGE;
            break;
    }
    const HWND control =
        CreateWindowExW(exStyle, windowClass, caption.c_str(), style, 0, 0, 0, 0, window_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(spec.role))),
                        GetModuleHandleW(nullptr), nullptr);
    if (!control) {
        throw std::runtime_error("the control " + std::string(spec.name) + " cannot be made");
    }
    switch (spec.kind) {
        case ControlKind::ClickLabel:
        case ControlKind::Panel:
        case ControlKind::Picture:
            SendMessageW(control, kPanelSetCursor, reinterpret_cast<WPARAM>(CursorOf(spec.cursor)),
                         0);
            break;
        case ControlKind::RadioButton:
        case ControlKind::CheckBox:
            SendMessageW(control, BM_SETCHECK, spec.checked ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case ControlKind::ComboBox:
            for (std::string_view item : spec.items) {
                const std::wstring text = Widen(item);
                SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
            }
            if (spec.chosenItem >= 0) {
                SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(spec.chosenItem), 0);
            } else {
                SetWindowTextW(control, caption.c_str());
            }
            break;
        case ControlKind::StatusBar: {
            int rightEdges[1] = {-1};
            SendMessageW(control, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(rightEdges));
            const std::wstring text = Widen(spec.caption);
            SendMessageW(control, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(text.c_str()));
            break;
        }
        case ControlKind::Memo: SendMessageW(control, EM_SETLIMITTEXT, 0, 0); break;
        default: break;
    }
    return control;
}

RECT FormView::ControlRect(const ui::ControlSpec& spec) const {
    RECT rect{spec.rect.left, spec.rect.top, spec.rect.left + spec.rect.width,
              spec.rect.top + spec.rect.height};
    // A group box's controls lie at its place plus their own.
    for (int parent = spec.parent; parent != ui::kWindowRole;) {
        const ui::ControlSpec& holder = form_.Control(parent);
        OffsetRect(&rect, holder.rect.left, holder.rect.top);
        parent = holder.parent;
    }
    return rect;
}

HFONT FormView::FontOf(const ui::ControlSpec& spec) {
    return fonts_.Get(spec.font ? *spec.font : form_.font, dpi_);
}

void FormView::Layout() {
    // Fonts first: the texts are measured in them.
    std::vector<int> textWidths;
    textWidths.reserve(controls_.size());
    for (Control& control : controls_) {
        if (control.window) {
            SendMessageW(control.window, WM_SETFONT,
                         reinterpret_cast<WPARAM>(FontOf(*control.spec)), FALSE);
        }
        textWidths.push_back(TextWidth(control));
    }
    ui::FittedControls fitted = ui::FitControls(
        form_, dpi_, textWidths,
        {Scaled(form_.clientSize.width, dpi_), Scaled(form_.clientSize.height, dpi_)});
    rects_ = std::move(fitted.rects);
    shortRooms_ = std::move(fitted.shortRooms);
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        Control& control = controls_[index];
        const ui::ControlSpec& spec = *control.spec;
        if (!control.window) continue;
        const HFONT font = FontOf(spec);
        int left = rects_[index].left;
        int top = rects_[index].top;
        int width = rects_[index].width;
        int height = rects_[index].height;
        if (spec.autoSize) {
            const std::wstring text = WindowText(control.window);
            const SIZE size = TextSize(font, text.c_str(), static_cast<int>(text.size()));
            width = size.cx;
            height = size.cy;
        }
        switch (spec.kind) {
            case ControlKind::ComboBox:
                // The field keeps the table's height; the list drops below it.
                SendMessageW(control.window, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                             std::max(height - Scaled(6, dpi_), 1));
                height += Scaled(kComboListHeight, dpi_);
                break;
            case ControlKind::Picture:
                control.picture =
                    pictures_.MakeBitmap(spec.picture, SIZE{width, height}, Background(control));
                SendMessageW(control.window, kPictureSetBitmap,
                             reinterpret_cast<WPARAM>(control.picture.get()), 0);
                break;
            case ControlKind::Button:
                if (spec.picture != ui::Picture::None) {
                    const int side = Scaled(24, dpi_);
                    BitmapHandle glyph = pictures_.MakeBitmap(spec.picture, SIZE{side, side},
                                                              GetSysColor(COLOR_BTNFACE));
                    SendMessageW(control.window, BM_SETIMAGE, IMAGE_BITMAP,
                                 reinterpret_cast<LPARAM>(glyph.get()));
                    control.picture = std::move(glyph);
                }
                break;
            default: break;
        }
        SetWindowPos(control.window, nullptr, left, top, width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    fonts_.KeepOnly(dpi_);
    InvalidateRect(window_, nullptr, TRUE);
}

void FormView::PlaceWindow() {
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE));
    const SIZE client{Scaled(form_.clientSize.width, dpi_), Scaled(form_.clientSize.height, dpi_)};
    const RECT outer = OuterRectForClient(client, style, exStyle, false, dpi_);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    int left = 0;
    int top = 0;
    if (form_.placement == ui::Placement::ScreenCentre) {
        // The whole window, frame included, at the centre of the screen.
        left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    } else {
        left = Scaled(form_.position.left, dpi_);
        top = Scaled(form_.position.top, dpi_);
    }
    MoveIntoWorkArea(window_, RECT{left, top, left + width, top + height});
}

int FormView::TextWidth(int role) const { return TextWidth(ControlOf(role)); }

int FormView::TextWidth(const Control& control) const {
    const ui::ControlSpec& spec = *control.spec;
    if (!control.window || !ui::ShowsOneLineText(spec.kind)) return 0;
    const std::wstring text = WindowText(control.window);
    if (text.empty()) return 0;
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control.window, WM_GETFONT, 0, 0));
    int width = TextSize(font, text.c_str(), static_cast<int>(text.size())).cx;
    if (spec.kind == ControlKind::CheckBox || spec.kind == ControlKind::RadioButton) {
        // The box, and the gap the button leaves between it and the text.
        width += SystemMetricForDpi(SM_CXMENUCHECK, dpi_) + Scaled(4, dpi_);
    }
    return width;
}

COLORREF FormView::Background(const Control& control) const {
    const COLORREF window = ColourRef(form_.background, GetSysColor(COLOR_BTNFACE));
    if (control.spec->kind == ControlKind::Memo) {
        return ColourRef(control.background, GetSysColor(COLOR_WINDOW));
    }
    return ColourRef(control.background, window);
}

COLORREF FormView::Foreground(const Control& control) const {
    const int fallback =
        control.spec->kind == ControlKind::Panel ? COLOR_BTNTEXT : COLOR_WINDOWTEXT;
    return ColourRef(control.spec->foreground, GetSysColor(fallback));
}

void FormView::ApplyBackground(Control& control) {
    control.brush.reset(CreateSolidBrush(Background(control)));
    if (!control.window) return;
    switch (control.spec->kind) {
        case ControlKind::Panel:
        case ControlKind::ClickLabel:
            SendMessageW(control.window, kPanelSetColours, Background(control),
                         static_cast<LPARAM>(Foreground(control)));
            break;
        default: InvalidateRect(control.window, nullptr, TRUE); break;
    }
}

FormView::Control* FormView::FindControl(int role) {
    for (Control& control : controls_) {
        if (control.spec->role == role) return &control;
    }
    return nullptr;
}

const FormView::Control* FormView::FindControl(int role) const {
    for (const Control& control : controls_) {
        if (control.spec->role == role) return &control;
    }
    return nullptr;
}

FormView::Control* FormView::ControlById(int id) {
    return id >= kControlIdBase ? FindControl(id - kControlIdBase) : nullptr;
}

FormView::Control& FormView::ControlOf(int role) {
    if (Control* control = FindControl(role)) return *control;
    throw std::out_of_range("form " + std::string(form_.name) + " has no control of role " +
                            std::to_string(role));
}

const FormView::Control& FormView::ControlOf(int role) const {
    if (const Control* control = FindControl(role)) return *control;
    throw std::out_of_range("form " + std::string(form_.name) + " has no control of role " +
                            std::to_string(role));
}

HWND FormView::ControlHandle(int role) const { return ControlOf(role).window; }

void FormView::OnCommand(int id, int code, HWND) {
    Control* control = ControlById(id);
    if (!control) return;  // IDOK or IDCANCEL from the dialog keys: nothing to do
    const int role = control->spec->role;
    switch (control->spec->kind) {
        case ControlKind::Button:
        case ControlKind::Panel:
        case ControlKind::ClickLabel:
        case ControlKind::Picture:
        case ControlKind::CheckBox:
            if (code == BN_CLICKED) events_.OnClick(role);
            break;
        case ControlKind::RadioButton:
            // Only a button that became the group's choice: Windows also reports a click
            // when an unchecked radio button merely receives the focus.
            if (code == BN_CLICKED &&
                SendMessageW(control->window, BM_GETCHECK, 0, 0) == BST_CHECKED) {
                events_.OnClick(role);
            }
            break;
        case ControlKind::ComboBox:
            switch (code) {
                case CBN_DROPDOWN: control->pickReported = false; break;
                case CBN_SELCHANGE:
                    control->pickReported = true;
                    OnComboPick(*control);
                    break;
                case CBN_SELENDOK:
                    // The same item picked again from the list changes no selection.
                    if (!control->pickReported) OnComboPick(*control);
                    control->pickReported = true;
                    break;
                case CBN_EDITCHANGE:
                    if (!settingText_) events_.OnChange(role);
                    break;
                default: break;
            }
            break;
        default: break;
    }
}

void FormView::OnComboPick(Control& control) {
    // The box shows the picked item's text before the controller reads it (the control
    // itself puts it there only after this notification).
    const LRESULT index = SendMessageW(control.window, CB_GETCURSEL, 0, 0);
    if (index != CB_ERR) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        const std::wstring text = ComboItemText(control.window, static_cast<int>(index));
        settingText_ = true;
        if (GetComboBoxInfo(control.window, &info) && info.hwndItem) {
            SetWindowTextW(info.hwndItem, text.c_str());
        }
        settingText_ = false;
    }
    events_.OnChange(control.spec->role);
}

LRESULT FormView::OnControlColour(HDC dc, HWND window) {
    for (Control& control : controls_) {
        if (control.window != window) continue;
        SetTextColor(dc, Foreground(control));
        SetBkColor(dc, Background(control));
        return reinterpret_cast<LRESULT>(control.brush.get());
    }
    SetBkColor(dc, ColourRef(form_.background, GetSysColor(COLOR_BTNFACE)));
    return reinterpret_cast<LRESULT>(backgroundBrush_.get());
}

void FormView::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    for (const Control& control : controls_) {
        if (control.spec->kind != ControlKind::Bevel || !control.visible) continue;
        const RECT at96 = ControlRect(*control.spec);
        RECT rect{Scaled(at96.left, dpi_), Scaled(at96.top, dpi_), Scaled(at96.right, dpi_),
                  Scaled(at96.bottom, dpi_)};
        DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
    }
    EndPaint(window_, &paint);
}

void FormView::RestoreFocus() {
    if (const HWND focus = topLevel_.RememberedFocus(); focus && IsWindowVisible(focus)) {
        SetFocus(focus);
        return;
    }
    // First the default button, then the first control the Tab key reaches.
    for (const Control& control : controls_) {
        if (control.spec->defaultButton && control.window) {
            SetFocus(control.window);
            return;
        }
    }
    for (const Control& control : controls_) {
        if (control.window && IsWindowVisible(control.window) &&
            (GetWindowLongPtrW(control.window, GWL_STYLE) & WS_TABSTOP)) {
            SetFocus(control.window);
            return;
        }
    }
}

void FormView::Show() { ShowTopLevel(window_); }

void FormView::Hide() { HideTopLevel(window_); }

bool FormView::IsShown() const { return IsTopLevelShown(window_); }

void FormView::SetCaption(const std::string& caption) { SetTopLevelCaption(window_, caption); }

void FormView::SetControlText(int role, const std::string& text) {
    Control& control = ControlOf(role);
    if (!control.window) return;
    const std::wstring wide = Widen(text);
    switch (control.spec->kind) {
        case ControlKind::StatusBar:
            SendMessageW(control.window, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(wide.c_str()));
            return;
        case ControlKind::ComboBox:
            settingText_ = true;
            SetWindowTextW(control.window, wide.c_str());
            settingText_ = false;
            return;
        default: break;
    }
    SetWindowTextW(control.window, wide.c_str());
    if (!control.spec->autoSize && ui::ShowsOneLineText(control.spec->kind)) {
        // A new text may be longer than the table's: wider where there is room, never
        // narrower than the table's rectangle.
        const std::size_t index = static_cast<std::size_t>(&control - controls_.data());
        const ui::Rect table = ui::ScaledRect(ui::RectOnWindow(form_, *control.spec), dpi_);
        const ui::Size client{Scaled(form_.clientSize.width, dpi_),
                              Scaled(form_.clientSize.height, dpi_)};
        const int room = ui::WidestRoom(form_, dpi_, rects_, index, client);
        const int width = std::max(table.width, std::min(TextWidth(control), room));
        if (width != rects_[index].width) {
            rects_[index].width = width;
            SetWindowPos(control.window, nullptr, 0, 0, width, rects_[index].height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (control.spec->autoSize) {
        const HFONT font = FontOf(*control.spec);
        const SIZE size = TextSize(font, wide.c_str(), static_cast<int>(wide.size()));
        SetWindowPos(control.window, nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(control.window, nullptr, TRUE);
}

void FormView::SetControlBackground(int role, ui::Colour colour) {
    Control& control = ControlOf(role);
    control.background = colour;
    ApplyBackground(control);
    if (control.spec->kind == ControlKind::Picture) Layout();
}

void FormView::SetControlVisible(int role, bool visible) {
    Control& control = ControlOf(role);
    control.visible = visible;
    if (control.window) {
        ShowWindow(control.window, visible ? SW_SHOWNA : SW_HIDE);
    } else {
        InvalidateRect(window_, nullptr, TRUE);
    }
}

bool FormView::IsChecked(int role) const {
    const Control& control = ControlOf(role);
    return control.window && SendMessageW(control.window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

ui::ComboBoxState FormView::ComboBox(int role) const {
    const Control& control = ControlOf(role);
    ui::ComboBoxState state;
    if (!control.window) return state;
    const std::wstring text = WindowText(control.window);
    state.text = Narrow(text);
    const LRESULT index = SendMessageW(control.window, CB_GETCURSEL, 0, 0);
    if (index != CB_ERR && ComboItemText(control.window, static_cast<int>(index)) == text) {
        state.chosenItem = static_cast<int>(index);
    }
    return state;
}

void FormView::SetGauge(int role, int position, int maximum) {
    const Control& control = ControlOf(role);
    if (control.window) {
        SendMessageW(control.window, kGaugeSetPosition, static_cast<WPARAM>(position), maximum);
    }
}

}  // namespace win32
