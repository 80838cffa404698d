#include "ui/map/software_canvas.h"

#include "ui/map/map_font_glyphs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ui::map {
namespace {

// Beyond this many pixels off the area a position is not drawn: far enough for any line
// that still crosses it, near enough for the integer arithmetic.
constexpr double kFarPx = 1.0e6;

const Glyph* FindGlyph(char32_t code) {
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.code == code) return &glyph;
    }
    return nullptr;
}

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80 ? 0 : byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
        char32_t code = extra == 0   ? byte
                        : extra == 1 ? byte & 0x1F
                        : extra == 2 ? byte & 0x0F
                                     : byte & 0x07;
        ++i;
        for (; extra > 0 && i < text.size(); --extra, ++i) {
            code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        }
        out.push_back(code);
    }
    return out;
}

bool InMark(MarkShape shape, int dx, int dy, int half) {
    switch (shape) {
        case MarkShape::Circle: return dx * dx + dy * dy <= half * half + half;
        case MarkShape::Square: return std::abs(dx) <= half && std::abs(dy) <= half;
        case MarkShape::Triangle:
            return dy >= -half && dy <= half && 2 * std::abs(dx) <= dy + half + 1;
        case MarkShape::Diamond: return std::abs(dx) + std::abs(dy) <= half;
    }
    return false;
}

}  // namespace

int PixelIndex(double positionPx) { return static_cast<int>(std::floor(positionPx)); }

SoftwareCanvas::SoftwareCanvas(int widthPx, int heightPx, double textScale)
    : width_(std::max(widthPx, 1)),
      height_(std::max(heightPx, 1)),
      textScale_(std::max(textScale, 1.0)),
      bytes_(static_cast<std::size_t>(width_) * height_ * 3, 255) {}

void SoftwareCanvas::Put(int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 3;
    bytes_[at] = colour.red;
    bytes_[at + 1] = colour.green;
    bytes_[at + 2] = colour.blue;
}

Rgb SoftwareCanvas::Pixel(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {bytes_.at(at), bytes_.at(at + 1), bytes_.at(at + 2)};
}

void SoftwareCanvas::Clear(Rgb colour) { FillRectangle(0, 0, width_, height_, colour); }

void SoftwareCanvas::FillRectangle(int left, int top, int width, int height, Rgb colour) {
    const int x0 = std::max(left, 0), x1 = std::min(left + width, width_);
    const int y0 = std::max(top, 0), y1 = std::min(top + height, height_);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) Put(x, y, colour);
    }
}

void SoftwareCanvas::Segment(PixelPoint from, PixelPoint to, Rgb colour, int widthPx) {
    const double minX = std::min(from.xPx, to.xPx), maxX = std::max(from.xPx, to.xPx);
    const double minY = std::min(from.yPx, to.yPx), maxY = std::max(from.yPx, to.yPx);
    if (maxX < -2 || maxY < -2 || minX > width_ + 2 || minY > height_ + 2) return;
    if (std::abs(from.xPx) > kFarPx || std::abs(from.yPx) > kFarPx || std::abs(to.xPx) > kFarPx ||
        std::abs(to.yPx) > kFarPx) {
        return;
    }
    const double dx = to.xPx - from.xPx, dy = to.yPx - from.yPx;
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::max(std::abs(dx), std::abs(dy)))));
    const bool steep = std::abs(dy) > std::abs(dx);
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const int x = PixelIndex(from.xPx + dx * t), y = PixelIndex(from.yPx + dy * t);
        if (x < -1 || y < -1 || x > width_ || y > height_) continue;
        // A wider line grows to the right of a steep segment, below a flat one.
        for (int k = 0; k < std::max(widthPx, 1); ++k) {
            Put(steep ? x + k : x, steep ? y : y + k, colour);
        }
    }
}

void SoftwareCanvas::DrawPolyline(const std::vector<PixelPoint>& points, Rgb colour, int widthPx) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        Segment(points[i - 1], points[i], colour, widthPx);
    }
}

void SoftwareCanvas::FillPolygon(const std::vector<PixelPoint>& points, Rgb fill, Rgb outline) {
    if (points.size() < 3) return;
    std::vector<double> crossings;
    for (int y = 0; y < height_; ++y) {
        const double row = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const PixelPoint& a = points[i];
            const PixelPoint& b = points[(i + 1) % points.size()];
            if ((a.yPx <= row) != (b.yPx <= row)) {
                crossings.push_back(a.xPx + (row - a.yPx) * (b.xPx - a.xPx) / (b.yPx - a.yPx));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const double from = std::max(crossings[i], -1.0);
            const double to = std::min(crossings[i + 1], width_ + 1.0);
            for (int x = static_cast<int>(std::ceil(from - 0.5)); x + 0.5 <= to; ++x)
                Put(x, y, fill);
        }
    }
    std::vector<PixelPoint> closed = points;
    closed.push_back(points.front());
    DrawPolyline(closed, outline, 1);
}

void SoftwareCanvas::DrawMark(PixelPoint centre, MarkShape shape, int sizePx, Rgb colour) {
    const int cx = PixelIndex(centre.xPx), cy = PixelIndex(centre.yPx);
    const int half = sizePx / 2;
    if (cx + half < 0 || cy + half < 0 || cx - half >= width_ || cy - half >= height_) return;
    // The mark's stencil, made once per shape and size: a list of large lists draws the same
    // few marks over and over.
    struct Stencil {
        MarkShape shape;
        int half;
        std::vector<std::array<int, 3>> pixels;  // dx, dy, 1 for the black outline
    };
    static thread_local std::vector<Stencil> stencils;
    const Stencil* stencil = nullptr;
    for (const Stencil& s : stencils) {
        if (s.shape == shape && s.half == half) stencil = &s;
    }
    if (!stencil) {
        Stencil made{shape, half, {}};
        for (int dy = -half - 1; dy <= half + 1; ++dy) {
            for (int dx = -half - 1; dx <= half + 1; ++dx) {
                if (!InMark(shape, dx, dy, half)) continue;
                const bool edge =
                    !InMark(shape, dx - 1, dy, half) || !InMark(shape, dx + 1, dy, half) ||
                    !InMark(shape, dx, dy - 1, half) || !InMark(shape, dx, dy + 1, half);
                made.pixels.push_back({dx, dy, edge ? 1 : 0});
            }
        }
        stencils.push_back(std::move(made));
        stencil = &stencils.back();
    }
    for (const std::array<int, 3>& p : stencil->pixels) {
        Put(cx + p[0], cy + p[1], p[2] ? Rgb{0, 0, 0} : colour);
    }
}

int SoftwareCanvas::TextWidthPx(const std::string& text) const {
    int width = 0;
    for (char32_t code : DecodeUtf8(text)) {
        const Glyph* glyph = FindGlyph(code);
        width += glyph ? glyph->advancePx : FindGlyph(U'?')->advancePx;
    }
    return static_cast<int>(std::lround(width * textScale_));
}

int SoftwareCanvas::TextHeightPx() const {
    return static_cast<int>(std::lround(kGlyphHeightPx * textScale_));
}

void SoftwareCanvas::DrawText(PixelPoint anchor, TextAnchor placing, const std::string& text,
                              Rgb colour) {
    const int width = TextWidthPx(text), height = TextHeightPx();
    int left = PixelIndex(anchor.xPx), top = PixelIndex(anchor.yPx);
    switch (placing) {
        case TextAnchor::TopLeft: break;
        case TextAnchor::TopCentre: left -= width / 2; break;
        case TextAnchor::CentreLeft: top -= height / 2; break;
        case TextAnchor::CentreRight:
            left -= width;
            top -= height / 2;
            break;
    }
    if (left > width_ || top > height_ || left + width < 0 || top + height < 0) return;
    // Each pixel of a glyph becomes the block of the scaled pixels whose centres fall in it.
    auto scaled = [this](int px) { return static_cast<int>(std::lround(px * textScale_)); };
    int advanced = 0;  // unscaled pixels of the text so far
    for (char32_t code : DecodeUtf8(text)) {
        const Glyph* glyph = FindGlyph(code);
        if (!glyph) glyph = FindGlyph(U'?');
        for (int y = 0; y < kGlyphHeightPx; ++y) {
            for (int x = 0; x < 16; ++x) {
                if (!(glyph->rows[y] & (1u << x))) continue;
                for (int sy = scaled(y); sy < scaled(y + 1); ++sy) {
                    for (int sx = scaled(advanced + x); sx < scaled(advanced + x + 1); ++sx) {
                        Put(left + sx, top + sy, colour);
                    }
                }
            }
        }
        advanced += glyph->advancePx;
    }
}

}  // namespace ui::map
