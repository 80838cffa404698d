// quasimod_2008R: ellipsoidal and normal heights with the quasi-geoid model over Poland.
// No command line and no settings: the lists and the model lie beside the program.
#include "geoid/app/program_start.h"
#include "geoid/app/unit1_main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    geoid::app::SetUpApplication();
    geoid::app::TForm1 form1;
    form1.show();
    return QApplication::exec();
}
