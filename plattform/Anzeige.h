#pragma once

#include <string>
#include <vector>

// Why the windowing system Qt is about to be started on cannot be had, as one
// German sentence; empty where it can. Asked before the application object
// exists: where Qt finds no platform it can start, it aborts with an English
// text, and that cannot be caught afterwards. `argumente` as main got them
// (Qt's -platform, -platformpluginpath and -display are read from them); the
// platform otherwise from QT_QPA_PLATFORM, else Qt's own choice (X11, or
// Wayland in a Wayland session). X11 and Wayland are asked whether a display
// answers; any other platform counts as there when its plugin is installed.
// Where nothing names a platform, X11 does not answer and a Wayland
// compositor does, it sets QT_QPA_PLATFORM to "wayland", which Qt would not
// try outside a Wayland session. `fenster`: the window is to open (the line
// then says how to make a file without one).
std::string FehlendeAnzeige(const std::vector<std::string> &argumente, bool fenster);
