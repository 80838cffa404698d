#pragma once
// The fixed help texts, line by line (every character is one that Windows-1250 holds).
#include <QStringList>

namespace windows {

QStringList QuasigeoidHelpText();      // quasimod_2008R: 208 lines
QStringList TransformationHelpText();  // KOORDEX: 118 lines

}  // namespace windows
