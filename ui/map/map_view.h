#pragma once
// The seam between the map window's controller and a front-end: the window (the map's area,
// two command buttons, a status bar) and the events it reports. Pixels are those of the
// map's area, from its top-left corner.
#include "ui/map/canvas.h"
#include "ui/views.h"

#include <string>
#include <string_view>

namespace ui::map {

enum class MapCommand : std::uint8_t { ZoomToPoints, SavePicture };

struct MapCommandButton {
    MapCommand command;
    std::string_view caption;
};

// The buttons above the map, left to right.
inline constexpr MapCommandButton kMapCommandButtons[] = {
    {MapCommand::ZoomToPoints, "Wszystkie punkty"},
    {MapCommand::SavePicture, "Zapisz PNG..."},
};

inline constexpr std::string_view kMapCaption = "MAPA PUNKTÓW";
// The tooltip of the picture that opens the map in both main windows.
inline constexpr std::string_view kMapPictureHint = "Mapa punktów";
// The map's area when the window opens, pixels at 96 DPI (scaled with the screen).
inline constexpr int kMapStartWidthPx = 760;
inline constexpr int kMapStartHeightPx = 560;

class MapEvents {
public:
    virtual ~MapEvents() = default;
    // The area needs drawing: the controller draws all of it on `canvas`.
    virtual void OnPaint(Canvas& canvas) = 0;
    // The area has this size now (also once before the first paint).
    virtual void OnResize(int widthPx, int heightPx) = 0;
    // The wheel turned by `notches` (positive away from the user: zoom in) over `pointer`.
    virtual void OnWheel(PixelPoint pointer, double notches) = 0;
    // The left button went down, the pointer moved (button down or not), the button came
    // up; a press and release on nearly the same pixel is a click, else a drag.
    virtual void OnPointerPress(PixelPoint pointer) = 0;
    virtual void OnPointerMove(PixelPoint pointer) = 0;
    virtual void OnPointerRelease(PixelPoint pointer) = 0;
    virtual void OnCommand(MapCommand command) = 0;
    virtual void OnCloseRequest() = 0;
};

class MapView : public Window {
public:
    virtual void Show() = 0;  // shows the window and brings it forward
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    // Asks for a paint soon (OnPaint comes from the front-end's event loop).
    virtual void Repaint() = 0;
    // Pixels of the map's area per pixel at 96 DPI: 1 where the toolkit scales by itself
    // (Qt's logical pixels), the monitor's DPI / 96 on Windows.
    virtual double ScreenScale() const { return 1.0; }
};

}  // namespace ui::map
