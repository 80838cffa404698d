#pragma once
// The start of KOORDEX before its main window: the application title and the window icon.
namespace etrf::app {

void SetUpApplication();

}  // namespace etrf::app
