#include "windows/help_texts.h"
namespace windows {
QStringList QuasigeoidHelpText() { return {QString()}; }
}
