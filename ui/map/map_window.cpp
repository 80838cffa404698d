#include "ui/map/map_window.h"

#include "platform/system_error_text.h"
#include "platform/whole_file.h"
#include "ui/editor/caption_path.h"
#include "ui/editor/list_editor.h"
#include "ui/map/map_drawing.h"
#include "ui/map/map_hit_test.h"
#include "ui/map/map_inset.h"
#include "ui/map/png_writer.h"
#include "ui/map/software_canvas.h"

#include <cmath>

namespace ui {

std::unique_ptr<map::MapView> FrontEnd::CreateMap(map::MapEvents& events, const Window* owner) {
    (void)events;
    (void)owner;
    return nullptr;
}

}  // namespace ui

namespace ui::map {
namespace {

// A press and release no farther apart than this are a click, pixels at 96 DPI.
constexpr double kClickSlackPx = 3.0;
constexpr int kExtentMarginPx = 40;

std::vector<PlanePoint> PlanePoints(const MapContent& content) {
    std::vector<PlanePoint> points;
    points.reserve(content.points.size());
    for (const MapPoint& point : content.points) points.push_back(point.plane);
    return points;
}

}  // namespace

std::string WithPngExtension(const std::string& path) {
    const std::string name = FileNamePart(path);
    return name.find('.') == std::string::npos ? path + ".png" : path;
}

std::string ReplaceQuestion(const std::string& path) {
    return "Plik \"" + path + "\" już istnieje.\nCzy zastąpić go obrazem mapy?";
}

MapWindow::MapWindow(ProgramWindows& program, const Window* owner, std::function<MapContent()> read)
    : program_(program),
      read_(std::move(read)),
      view_(program.frontEnd().CreateMap(*this, owner)),
      state_(kMapStartWidthPx, kMapStartHeightPx) {
    saveDialog_.filterName = "Obrazy PNG";
    saveDialog_.filterPattern = "*.png";
    saveDialog_.fileName = "mapa.png";
    if (view_) {
        view_->SetCaption(std::string(kMapCaption));
        state_.SetScreenScale(view_->ScreenScale());
    }
}

MapWindow::~MapWindow() = default;

void MapWindow::Reload() {
    content_ = read_();
    ShowContentStatus();
    view_->Repaint();
}

// A list changed since its run is told at once, before the pointer moves.
void MapWindow::ShowContentStatus() {
    const std::string text = ContentStatusText(content_);
    if (!text.empty()) view_->SetStatusText(text);
}

void MapWindow::Open() {
    content_ = read_();
    ShowContentStatus();
    if (!opened_) {
        opened_ = true;
        ZoomToPoints();
    }
    view_->Show();
    view_->Repaint();
}

void MapWindow::OnPaint(Canvas& canvas) { DrawMap(content_, state_, canvas); }

void MapWindow::OnResize(int widthPx, int heightPx) {
    state_.Resize(widthPx, heightPx);
    state_.SetScreenScale(view_->ScreenScale());  // the window may have moved to another screen
}

void MapWindow::OnWheel(PixelPoint pointer, double notches) {
    state_.ZoomAt(pointer, std::pow(kWheelZoomFactor, static_cast<long double>(notches)));
    view_->Repaint();
}

void MapWindow::OnPointerPress(PixelPoint pointer) {
    pressedAt_ = pointer;
    dragFrom_ = pointer;
}

void MapWindow::OnPointerMove(PixelPoint pointer) {
    if (dragFrom_) {
        state_.Pan(pointer.xPx - dragFrom_->xPx, pointer.yPx - dragFrom_->yPx);
        dragFrom_ = pointer;
        view_->Repaint();
    }
    const std::optional<std::size_t> hit = FindPointAt(content_, state_, pointer);
    if (hit) {
        view_->SetStatusText(PointStatusText(content_, content_.points[*hit]));
        return;
    }
    // Over the inset of Poland's points, B and L of the inset's own view.
    const std::optional<Inset> inset = InsetOf(content_, state_);
    const std::string place = inset && inset->Contains(pointer)
                                  ? PointerStatusText(inset->view, inset->ToInset(pointer))
                                  : PointerStatusText(state_, pointer);
    const std::string note = ContentStatusText(content_);
    view_->SetStatusText(place + (note.empty() ? "" : "   " + note));
}

void MapWindow::OnPointerRelease(PixelPoint pointer) {
    if (!pressedAt_) return;
    const double dx = pointer.xPx - pressedAt_->xPx, dy = pointer.yPx - pressedAt_->yPx;
    const double slack = state_.Scaled(kClickSlackPx);
    const bool click = dx * dx + dy * dy <= slack * slack;
    if (dragFrom_) {
        state_.Pan(pointer.xPx - dragFrom_->xPx, pointer.yPx - dragFrom_->yPx);
        view_->Repaint();
    }
    // A click hits what lies where the press was: a slight slip does not move it.
    const PixelPoint pressed = *pressedAt_;
    pressedAt_.reset();
    dragFrom_.reset();
    if (!click) return;
    if (const std::optional<std::size_t> hit = FindPointAt(content_, state_, pressed)) {
        OpenPointInEditor(content_.points[*hit]);
    }
}

void MapWindow::OpenPointInEditor(const MapPoint& point) {
    const MapList& list = content_.lists.at(point.list);
    if (ListEditor* editor = program_.Editors().OpenListInEditor(list.path)) {
        editor->SelectLine(point.lineNumber);
    }
}

void MapWindow::OnCommand(MapCommand command) {
    switch (command) {
        case MapCommand::ZoomToPoints:
            ZoomToPoints();
            view_->Repaint();
            break;
        case MapCommand::SavePicture: SavePicture(); break;
    }
}

void MapWindow::ZoomToPoints() {
    if (content_.points.empty()) {
        const double scale = state_.ScreenScale();
        state_ = MapViewState(state_.WidthPx(), state_.HeightPx());
        state_.SetScreenScale(scale);
        return;
    }
    state_.ZoomToExtent(PlanePoints(content_),
                        static_cast<int>(std::lround(state_.Scaled(kExtentMarginPx))));
}

std::string MapWindow::PictureAsPng() const {
    SoftwareCanvas canvas(state_.WidthPx(), state_.HeightPx(), state_.ScreenScale());
    DrawMap(content_, state_, canvas);
    return EncodePng(canvas.WidthPx(), canvas.HeightPx(), canvas.Bytes());
}

void MapWindow::SavePicture() {
    std::optional<std::string> path = program_.dialogs().AskSaveFileName(view_.get(), saveDialog_);
    if (!path) return;
    *path = WithPngExtension(*path);
    saveDialog_.folder = FolderPart(*path);
    saveDialog_.fileName = FileNamePart(*path);
    // Whatever is there (a list of the work folder, an earlier picture) is replaced only
    // when the user says so.
    if (platform::ProbePath(*path).kind != platform::PathKind::Missing) {
        const MessageAnswer answer = program_.dialogs().ShowMessage(
            view_.get(), Message{std::string(kMapCaption), ReplaceQuestion(*path),
                                 MessageButtons::YesNoCancel, MessageIcon::None});
        if (answer != MessageAnswer::Yes) return;
    }
    if (const std::optional<platform::FileError> failure =
            platform::ReplaceWholeFile(*path, PictureAsPng())) {
        program_.ShowProgramMessage(
            view_.get(),
            "Nie można zapisać obrazu " + *path + ": " + platform::PolishErrorText(failure->code()),
            MessageIcon::Error);
    }
}

void MapWindow::OnCloseRequest() { view_->Hide(); }

}  // namespace ui::map
