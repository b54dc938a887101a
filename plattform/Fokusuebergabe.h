#pragma once

class QWidget;

// Gives the keys to the window `fenster` at once, for a window of the program
// that is about to close while it has them. On X11 the input focus is set
// straight on `fenster`: left to the window manager, it reaches it only when
// the window manager gets round to it, and a key pressed in between goes to
// no window of the program. The window manager is asked to activate it all
// the same, so that it stacks and draws the frame as for the active window.
// Elsewhere the platform activates it as usual.
void UebergibFokus(QWidget &fenster);
