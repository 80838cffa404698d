// Pictures of the map window of both programs on their sample lists, as a user opens it: the
// program started on a work folder with the samples, a run by clicks (quasimod_2008R in
// ETRF2000 with the model given, KOORDEX from ETRF2005 to ETRF2000), every message box
// answered OK, the picture at the top left clicked, the view taking in all the points. Saves
// quasimod_2008R-map.png and KOORDEX-map.png into the output folder; then KOORDEX-map-blunder.png
// (XYZ_1989 of the samples with one more point whose Z has the wrong sign, across the globe)
// and KOORDEX-map-zones.png (a run with all three additional lists: the PL-2000 zones' labels
// at the small scale that takes in a point in Asia). Run under a virtual X server
// (tools/screenshots-programs.sh).
//   map_screenshots SAMPLES_DIR MODEL_FILE OUTPUT_DIR
#include "qt/front_end.h"
#include "qt/native_window.h"
#include "ui/koordex/main_window.h"
#include "ui/map/map_window.h"
#include "ui/quasimod/main_window.h"
#include "ui/quasimod/progress_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace {

bool Copy(const QString& from, const QString& to) {
    QFile::remove(to);
    return QFile::copy(from, to);
}

// The user in front of the message boxes: OK to each; no other dialog is asked for.
class OkDialogs final : public ui::Dialogs {
public:
    ui::MessageAnswer ShowMessage(const ui::Window*, const ui::Message& message) override {
        std::printf("  %s\n", message.text.c_str());
        return ui::MessageAnswer::Ok;
    }
    std::optional<std::string> AskOpenFileName(const ui::Window*,
                                               const ui::FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskSaveFileName(const ui::Window*,
                                               const ui::FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<ui::FontChoice> ChooseFont(const ui::Window*, const ui::FontChoice&) override {
        return std::nullopt;
    }
    ui::PrintResult Print(const ui::Window*, const ui::PrintJob&) override { return {}; }
};

void ClickControl(ui::FormView& view, const char* name) {
    QWidget* control = qtui::WidgetOf(view)->findChild<QWidget*>(QString::fromLatin1(name));
    QTest::mouseClick(control, Qt::LeftButton);
}

// The user picks item `index` of the combo box `name` from its open list.
void PickItem(ui::FormView& view, const char* name, int index) {
    auto* box = qtui::WidgetOf(view)->findChild<QComboBox*>(QString::fromLatin1(name));
    box->showPopup();
    box->view()->setCurrentIndex(box->model()->index(index, box->modelColumn()));
    QTest::keyClick(box->view(), Qt::Key_Return);
}

bool Shoot(ui::map::MapWindow* map, const QString& file) {
    if (!map) return false;
    QWidget* window = qtui::WidgetOf(map->View());
    QTest::qWait(400);
    const bool saved = window->grab().save(file);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(file));
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: map_screenshots SAMPLES_DIR MODEL_FILE OUTPUT_DIR\n");
        return 2;
    }
    const QDir samples(QString::fromLocal8Bit(argv[1]));
    const QString model = QString::fromLocal8Bit(argv[2]);
    const QDir out(QString::fromLocal8Bit(argv[3]));
    QTemporaryDir work;
    QDir(work.path()).mkpath(QStringLiteral("quasimod"));
    QDir(work.path()).mkpath(QStringLiteral("koordex"));
    bool ok = true;
    for (const char* list : {"bl", "blh_e", "blh_n"}) {
        ok &= Copy(samples.filePath(QStringLiteral("geoid/") + list),
                   work.path() + QStringLiteral("/quasimod/") + list);
    }
    for (const char* list : {"XYZ_1989", "XYZ_2005", "XYZ_2000"}) {
        ok &= Copy(samples.filePath(QStringLiteral("etrf/") + list),
                   work.path() + QStringLiteral("/koordex/") + list);
    }
    ok &= Copy(model, work.path() + QStringLiteral("/quasimod/quasimod_2008R.bin"));
    OkDialogs dialogs;
    qtui::FrontEnd frontEnd(qtui::FrontEnd::Options{&dialogs, [] {}});
    {
        ui::quasimod::MainWindow main(frontEnd, (work.path() + "/quasimod").toStdString());
        main.View().Show();
        ClickControl(main.View(), "RadioButton3");
        ClickControl(main.View(), "BitBtn1");
        if (main.ProgressWindowCount() == 1)
            ClickControl(main.ProgressWindowAt(0).View(), "Button1");
        ClickControl(main.View(), "Image2");
        ok &= Shoot(main.Map(), out.filePath(QStringLiteral("quasimod_2008R-map.png")));
    }
    {
        ui::koordex::MainWindow main(frontEnd, (work.path() + "/koordex").toStdString());
        main.View().Show();
        // From ETRF2005 (RadioButton2) to ETRF2000 (RadioButton6).
        ClickControl(main.View(), "RadioButton2");
        ClickControl(main.View(), "RadioButton6");
        ClickControl(main.View(), "BitBtn1");
        ClickControl(main.View(), "Image2");
        ok &= Shoot(main.Map(), out.filePath(QStringLiteral("KOORDEX-map.png")));
    }
    {
        // A sign error in Z: the first point of XYZ_1989 again, south of the equator.
        QFile list(work.path() + QStringLiteral("/koordex/XYZ_1989"));
        ok &= list.open(QIODevice::Append);
        list.write("MINUS_Z    3529913.9621 1191146.9142 -5159712.5519 znak Z\r\n");
        list.close();
        ui::koordex::MainWindow main(frontEnd, (work.path() + "/koordex").toStdString());
        main.View().Show();
        ClickControl(main.View(), "RadioButton1");
        ClickControl(main.View(), "RadioButton6");
        ClickControl(main.View(), "BitBtn1");
        ClickControl(main.View(), "Image2");
        ok &= Shoot(main.Map(), out.filePath(QStringLiteral("KOORDEX-map-blunder.png")));
    }
    {
        ui::koordex::MainWindow main(frontEnd, (work.path() + "/koordex").toStdString());
        main.View().Show();
        // From ETRF2005 to ETRF2000 with BLH, PUW 1992 and PL-2000 (the last item).
        ClickControl(main.View(), "RadioButton2");
        ClickControl(main.View(), "RadioButton6");
        PickItem(main.View(), "ComboBox2", 7);
        ClickControl(main.View(), "BitBtn1");
        ClickControl(main.View(), "Image2");
        // The view takes in JG_88-XY in Asia too: Poland about 130 pixels across.
        ok &= Shoot(main.Map(), out.filePath(QStringLiteral("KOORDEX-map-zones.png")));
    }
    return ok ? 0 : 1;
}
