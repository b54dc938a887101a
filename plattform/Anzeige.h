#pragma once

#include <string>
#include <vector>

// Why the windowing system Qt was to be started on cannot be had, as one
// German sentence; empty where it can. `argumente` as main got them
// (Qt's -platform, -platformpluginpath and -display are read from them); the
// platform otherwise from QT_QPA_PLATFORM, else Qt's own choice (X11, or
// Wayland in a Wayland session). X11 and Wayland are asked whether a display
// answers; any other platform counts as there when its plugin is installed.
// `fenster`: the window is to open (the line then says how to make a file
// without one).
std::string FehlendeAnzeige(const std::vector<std::string> &argumente, bool fenster);

// Where Qt finds no platform it can start on, it aborts with an English text.
// From here until StartGelungen, Qt's messages (and libwayland's, which go
// through Qt's from now on) are held back; Qt's fatal one is answered by
// FehlendeAnzeige's German line on standard error and status 2. Nothing is
// asked before that, so a start that succeeds pays nothing. `selbstGewaehlt`:
// the program set QT_QPA_PLATFORM itself, so the line names what the user's
// environment lacks, not a platform the user never chose.
void WacheUeberStart(int argc, char *argv[], bool fenster, bool selbstGewaehlt);

// The application exists: the messages held back go out as they would
// have, and Qt's handler is the one before WacheUeberStart again.
void StartGelungen();
