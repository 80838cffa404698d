// Renders the programs' pictures: Image2 of quasimod_2008R (the colour map of the model's
// height anomalies over Poland, from a model file), Image2 of KOORDEX (two axis triads),
// the run button's glyph and both window icons.
//
//   render-pictures MODEL_FILE QUASIMOD_PICTURE_DIR KOORDEX_PICTURE_DIR
#include "height_map.h"
#include "small_pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

bool Save(const QImage& image, const QString& dir, const QString& name, int quality = -1) {
    const QString path = QDir(dir).filePath(name);
    if (!image.save(path, nullptr, quality)) {
        std::fprintf(stderr, "render-pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Fonts need a GUI application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: render-pictures MODEL_FILE QUASIMOD_PICTURE_DIR KOORDEX_PICTURE_DIR\n");
        return 2;
    }
    const auto grid = pictures::AnomalyGrid::Load(QString::fromLocal8Bit(argv[1]));
    if (!grid) {
        std::fprintf(stderr, "render-pictures: %s is not a model file of 801 x 1201 values\n",
                     argv[1]);
        return 1;
    }
    const QString quasimod = QString::fromLocal8Bit(argv[2]);
    const QString koordex = QString::fromLocal8Bit(argv[3]);
    const QImage glyph = pictures::PaintRunGlyph(24);
    const bool saved =
        Save(pictures::PaintHeightMap(*grid, QSize(113, 113), true), quasimod, "Image2.jpg", 95) &&
        Save(pictures::PaintHeightMap(*grid, QSize(32, 32), false), quasimod, "icon.png") &&
        Save(glyph, quasimod, "obliczaj.png") &&
        Save(pictures::PaintAxisTriads(QSize(113, 97), true), koordex, "Image2.jpg", 95) &&
        Save(pictures::PaintAxisTriads(QSize(32, 32), false), koordex, "icon.png") &&
        Save(glyph, koordex, "obliczaj.png");
    return saved ? 0 : 1;
}
