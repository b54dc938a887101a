#include "lesson/ListenFehler.h"

ListenFehler::ListenFehler(int index)
    : std::runtime_error(
          QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(index).toStdString())
    , m_index(index)
{
}

QString ListenFehler::meldung() const
{
    return QString::fromStdString(what());
}
