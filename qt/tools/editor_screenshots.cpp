// Shows an editor window on a list and the help window of each program, as the programs
// show them, and saves a picture of the screen under each into the folder given as the
// argument. Run under a virtual X server (tools/screenshots-editor.sh).
#include "qt/front_end.h"
#include "qt/look.h"
#include "qt/native_window.h"
#include "ui/editor/list_editor.h"
#include "ui/help/help_window.h"
#include "ui/program_windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Lets the window system draw, then saves the part of the screen that `window` covers.
bool Shoot(QWidget* window, const QString& file) {
    QTest::qWait(400);
    const QRect frame = window->frameGeometry().adjusted(-8, -8, 8, 8);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
        0, frame.x(), frame.y(), frame.width(), frame.height());
    const bool saved = shot.save(file);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(file));
    return saved;
}

QByteArray SampleList() {
    // A list as the quasi-geoid program's task 1 writes it, with Polish letters in
    // Windows-1250 in its heading.
    QByteArray list = "[ Nr      B (st min sek)      L (st min sek)   N [m]  uk\xB3" "ad ]\r\n";
    const char* rows[] = {
        "            A100 51 32 19.85593 19 36  3.24319  34.479  ETRF-89(PL)",
        "            A101 52 13 53.41822 21  0 22.79561  31.274  ETRF-89(PL)",
        "            A102 50  3 16.55210 19 56  6.18244  39.919  ETRF-89(PL)",
        "            A103 54 21 10.00000 18 38 20.00000  29.501  ETRF-89(PL)",
        "*** B\xB3\xEA" "dny rekord: A104 52 xx 10.0 19 0 0"};
    for (const char* row : rows) list += QByteArray(row) + "\r\n";
    return list;
}

QWidget* NewHelpWindow(ui::ProgramWindows& program) {
    program.OpenHelp();
    return qtui::WidgetOf(program.HelpWindowAt(program.HelpWindowCount() - 1).View());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: editor_screenshots <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("bln"));
    QFile list(path);
    if (!list.open(QIODevice::WriteOnly) || list.write(SampleList()) < 0) return 1;
    list.close();

    qtui::FrontEnd frontEnd;
    ui::ProgramWindows quasimod(frontEnd, "Ravora", ui::help::HelpProgram::Quasimod);
    ui::ProgramWindows koordex(frontEnd, "KOORDEX", ui::help::HelpProgram::Koordex);

    bool ok = true;
    ui::ListEditor* editor = quasimod.Editors().OpenListInEditor(qtui::PathFromQString(path));
    if (editor == nullptr) return 1;
    // Positions count characters (a line break as two), not the bytes of the UTF-8 text.
    const QString text = qtui::ToQString(editor->View().Text().Text());
    editor->View().Text().Select({static_cast<int>(text.indexOf(QStringLiteral("A102"))), 4});
    QWidget* editorWindow = qtui::WidgetOf(editor->View());
    ok &= Shoot(editorWindow, out.filePath(QStringLiteral("editor-window.png")));
    editor->View().Hide();

    QWidget* quasimodHelp = NewHelpWindow(quasimod);
    ok &= Shoot(quasimodHelp, out.filePath(QStringLiteral("help-window-quasimod.png")));
    quasimodHelp->hide();

    QWidget* koordexHelp = NewHelpWindow(koordex);
    ok &= Shoot(koordexHelp, out.filePath(QStringLiteral("help-window-koordex.png")));
    koordexHelp->hide();

    editor->View().Show();
    QTest::qWait(100);
    NewHelpWindow(quasimod);
    QTest::qWait(400);
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    ok &= screen.save(out.filePath(QStringLiteral("screen.png")));
    return ok ? 0 : 1;
}
