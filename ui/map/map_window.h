#pragma once
// The map window of either program: the map drawn through the front-end's canvas, the
// wheel's zoom around the pointer, a drag's pan, the point under the pointer in the status
// bar, a click on a point opening its list in the editor at that line, the zoom to the
// points and the picture saved as PNG. The main window owns it and gives it the content.
#include "ui/map/map_content.h"
#include "ui/map/map_view.h"
#include "ui/map/map_view_state.h"
#include "ui/program_windows.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui::map {

class MapWindow final : public MapEvents {
public:
    // `read` gives the content anew (at every Reload). The window is made, not shown; when the
    // front-end has no map window, IsAvailable() is false and nothing else may be called.
    MapWindow(ProgramWindows& program, const Window* owner, std::function<MapContent()> read);
    ~MapWindow() override;

    bool IsAvailable() const { return view_ != nullptr; }
    MapView& View() { return *view_; }
    const MapContent& Content() const { return content_; }
    MapViewState& ViewState() { return state_; }

    // Reads the content again and shows it (the view stays where it was).
    void Reload();
    // Reads the content, shows the window and brings it forward; the first time the view
    // takes in all the points (or the whole area when there are none).
    void Open();

    void OnPaint(Canvas& canvas) override;
    void OnResize(int widthPx, int heightPx) override;
    void OnWheel(PixelPoint pointer, double notches) override;
    void OnPointerPress(PixelPoint pointer) override;
    void OnPointerMove(PixelPoint pointer) override;
    void OnPointerRelease(PixelPoint pointer) override;
    void OnCommand(MapCommand command) override;
    void OnCloseRequest() override;

    // The picture as the window shows it now, drawn by the software renderer, as PNG bytes.
    std::string PictureAsPng() const;

private:
    void ZoomToPoints();
    void ShowContentStatus();
    void SavePicture();
    void OpenPointInEditor(const MapPoint& point);

    ProgramWindows& program_;
    std::function<MapContent()> read_;
    std::unique_ptr<MapView> view_;
    MapContent content_;
    MapViewState state_;
    bool opened_ = false;
    std::optional<PixelPoint> pressedAt_;
    std::optional<PixelPoint> dragFrom_;
    FileDialogRequest saveDialog_;
};

// The name "Zapisz PNG..." writes to: ".png" added when the typed name has no extension (so
// that "bl" never becomes the picture in place of the list bl).
std::string WithPngExtension(const std::string& path);
// The question before a picture replaces an existing file.
std::string ReplaceQuestion(const std::string& path);

}  // namespace ui::map
