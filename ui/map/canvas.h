#pragma once
// The map's small drawing interface: what the map window draws, in pixels of the map's
// area (x to the right, y down, origin at the top-left corner), and nothing else. Each
// front-end implements it with its toolkit's painter; SoftwareCanvas draws into an image
// for the tests and for saving the picture. Texts are UTF-8.
#include <cstdint>
#include <string>
#include <vector>

namespace ui::map {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// A position in pixels; reals so that a projected point keeps its fraction until drawn.
struct PixelPoint {
    double xPx = 0;
    double yPx = 0;
};

enum class MarkShape : std::uint8_t { Circle, Square, Triangle, Diamond };

// Where a text's anchor point lies on the text's box.
enum class TextAnchor : std::uint8_t { TopLeft, TopCentre, CentreLeft, CentreRight };

class Canvas {
public:
    virtual ~Canvas() = default;
    // The map's area in pixels.
    virtual int WidthPx() const = 0;
    virtual int HeightPx() const = 0;
    // The whole area in one colour.
    virtual void Clear(Rgb colour) = 0;
    // Straight segments between consecutive points, `widthPx` wide (1 or more).
    virtual void DrawPolyline(const std::vector<PixelPoint>& points, Rgb colour, int widthPx) = 0;
    // A closed polygon filled with `fill` (even-odd rule) and outlined in `outline`.
    virtual void FillPolygon(const std::vector<PixelPoint>& points, Rgb fill, Rgb outline) = 0;
    // A filled rectangle, corners included.
    virtual void FillRectangle(int leftPx, int topPx, int widthPx, int heightPx, Rgb colour) = 0;
    // A point's mark: `shape` filled with `colour`, `sizePx` across, centred on `centre`,
    // outlined in black.
    virtual void DrawMark(PixelPoint centre, MarkShape shape, int sizePx, Rgb colour) = 0;
    // One line of text in the map's small font (scaled with the screen by the canvas).
    virtual void DrawText(PixelPoint anchor, TextAnchor placing, const std::string& text,
                          Rgb colour) = 0;
    // The box DrawText fills with `text`, pixels: so that the labels can keep clear of one
    // another.
    virtual int TextWidthPx(const std::string& text) const = 0;
    virtual int TextHeightPx() const = 0;
};

}  // namespace ui::map
