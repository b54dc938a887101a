#pragma once

#include <QWidget>

// A live picture in the help, drawn from the current setting. This is a
// placeholder of the agreed interface: it keeps the picture's place, names
// itself for a screen reader and describes the numbers in words.
class Hilfebild : public QWidget {
    Q_OBJECT

public:
    enum class Art { Dreieck, Drehung };

    explicit Hilfebild(Art art, QWidget *parent = nullptr);

    void zeigeWerte(int ecken, int verkuerzung, int radius); // draws live from these
    void setzeSchrift(int pixel);                            // scales with the help's text size

private:
    Art m_art;
};
