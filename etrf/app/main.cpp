// KOORDEX: geocentric XYZ between ETRF89, ETRF2005 and ETRF2000, with B L H and PUW 1992
// lists. No command line and no settings: the lists lie beside the program.
#include "etrf/app/program_start.h"
#include "etrf/app/unit1_main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    etrf::app::SetUpApplication();
    etrf::app::TForm1 form1;
    form1.show();
    return QApplication::exec();
}
