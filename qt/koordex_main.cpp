// KOORDEX: geocentric XYZ between ETRF89, ETRF2005 and ETRF2000, with B L H and PUW 1992
// lists. No command line and no settings: the lists lie beside the program.
#include "qt/program_start.h"
#include "ui/koordex/main_window.h"

int main(int argc, char* argv[]) {
    return qtui::RunProgram<ui::koordex::MainWindow>(argc, argv, "KOORDEX",
                                                     ui::Picture::KoordexIcon);
}
