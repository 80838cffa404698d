#include "windows/help_texts.h"
namespace windows {
QStringList TransformationHelpText() { return {QString()}; }
}
