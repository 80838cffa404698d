#pragma once
// The start of quasimod_2008R before its main window: the application title "Ravora" (it
// becomes "RAVORA" at the first run) and the window icon.
namespace geoid::app {

void SetUpApplication();

}  // namespace geoid::app
