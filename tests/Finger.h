#pragma once

#include <QPointingDevice>
#include <QTest>

// One touch screen for all of a test program's touches: Qt keeps every
// device it is told of, so a second one would be a second screen.
inline QPointingDevice *finger()
{
    static QPointingDevice *geraet =
        QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return geraet;
}
