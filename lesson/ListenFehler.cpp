/*
 * Builds the message around the index and keeps the number.
 */
#include "lesson/ListenFehler.h"

ListenFehler::ListenFehler(int index)
    : std::runtime_error("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")")
    , m_index(index)
{
}
