#pragma once

class QWidget;

// The frame of a window with a single border: it can be moved, maximised and
// closed, but not resized by dragging its border nor minimised. On X11 this is
// asked of the window manager through the Motif hints, which the common ones
// honour; elsewhere the window keeps the platform's usual frame.
class Fensterrahmen {
public:
    static void setzeEinfach(QWidget *fenster);
};
