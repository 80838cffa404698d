// Pictures of the map window of both programs on their sample lists, as a user opens it: the
// program started on a work folder with the samples, a run by clicks (quasimod_2008R in
// ETRF2000 with the model given, KOORDEX from ETRF2005 to ETRF2000), every message box
// answered OK, the picture at the top left clicked, the view taking in all the points. Saves
// quasimod_2008R-map.png and KOORDEX-map.png into the output folder. Run under a virtual X
// server (tools/screenshots-programs.sh).
//   map_screenshots SAMPLES_DIR MODEL_FILE OUTPUT_DIR
#include "qt/front_end.h"
#include "qt/native_window.h"
#include "ui/koordex/main_window.h"
#include "ui/map/map_window.h"
#include "ui/quasimod/main_window.h"
#include "ui/quasimod/progress_window.h"

#include <QApplication>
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
    return ok ? 0 : 1;
}
