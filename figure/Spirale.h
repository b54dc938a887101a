#pragma once

// What the mathematics says of the figure, free of the pixel rounding: with
// the start polygon's centre at the origin of the complex plane, every corner
// of the next polygon is the corner before times
//     z = (1 - f) + f * e^(2 pi i / n),   f = Verkuerzung / 100,
// so each step turns the polygon by arg z and shrinks it by |z|. In screen
// coordinates (y downwards) a positive angle turns clockwise.
struct Spiralwerte {
    double schrumpfung = 1.0;    // |z|: the factor by which each polygon shrinks
    double drehwinkelGrad = 0.0; // arg z in degrees
    // The first polygon whose radius is below one pixel, counted from 1; 0 if
    // the figure never gets that small (|z| = 1).
    int polygoneBisEinPixel = 0;
    double schritteJeUmdrehung = 0.0; // 360 / arg z; 0 if it does not turn
};

// For `ecken` corners, the shortening in percent and the start radius in pixels.
Spiralwerte Spirale(int ecken, int verkuerzung, int radius);
