// Renders the map's small bitmap font (DejaVu Sans, 11 px, no smoothing) into
// ui/map/map_font_glyphs.h, the one font of the map's software renderer: printable ASCII,
// the Polish letters and the degree sign. One glyph: its code point, advance and a row of
// bits per pixel row (bit 0 the leftmost pixel).
//   render-map-font OUTPUT_HEADER
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render-map-font OUTPUT_HEADER\n");
        return 2;
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    const QFontMetrics metrics(font);
    const int height = metrics.height();
    const int ascent = metrics.ascent();

    std::vector<char32_t> codes;
    for (char32_t c = 32; c < 127; ++c) codes.push_back(c);
    for (char32_t c : std::u32string(U"ĄĆĘŁŃÓŚŹŻąćęłńóśźż°")) codes.push_back(c);

    std::string out;
    out +=
        "#pragma once\n// Made by tools/pictures/map_font.cpp (render-map-font): do not edit.\n"
        "#include <cstdint>\n\nnamespace ui::map {\n\n";
    out += "inline constexpr int kGlyphHeightPx = " + std::to_string(height) + ";\n";
    out += "inline constexpr int kGlyphAscentPx = " + std::to_string(ascent) + ";\n\n";
    out += "struct Glyph {\n    char32_t code;\n    int advancePx;\n    std::uint16_t rows[" +
           std::to_string(height) + "];\n};\n\n";
    out += "inline constexpr Glyph kGlyphs[] = {\n";
    for (char32_t code : codes) {
        const QString text = QString::fromUcs4(&code, 1);
        const int advance = metrics.horizontalAdvance(text);
        QImage image(16, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(0, ascent, text);
        }
        out += "    {" + std::to_string(static_cast<unsigned>(code)) + ", " +
               std::to_string(advance) + ", {";
        for (int y = 0; y < height; ++y) {
            unsigned bits = 0;
            for (int x = 0; x < 16; ++x) {
                if (qGray(image.pixel(x, y)) < 128) bits |= 1u << x;
            }
            out += (y ? ", " : "") + std::to_string(bits);
        }
        out += "}},\n";
    }
    out += "};\n\n}  // namespace ui::map\n";
    FILE* file = std::fopen(argv[1], "wb");
    if (!file || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
