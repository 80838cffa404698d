// quasimod_2008R: ellipsoidal and normal heights with the quasi-geoid model over Poland.
// No command line and no settings: the lists and the model lie beside the program.
#include "qt/program_start.h"
#include "ui/quasimod/main_window.h"

int main(int argc, char* argv[]) {
    return qtui::RunProgram<ui::quasimod::MainWindow>(argc, argv, "quasimod_2008R",
                                                      ui::Picture::QuasimodIcon);
}
