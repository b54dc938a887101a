#include "lesson/Titelliste.h"

#include "lesson/ListenFehler.h"

#include <algorithm>

namespace {

bool kleiner(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace

void Titelliste::add(const QString &titel)
{
    const auto stelle = std::lower_bound(m_titel.begin(), m_titel.end(), titel, kleiner);
    if (stelle != m_titel.end() && QString::compare(*stelle, titel, Qt::CaseInsensitive) == 0)
        return;
    m_titel.insert(stelle, titel);
}

QString Titelliste::at(int index) const
{
    if (index < 0 || index >= m_titel.size())
        throw ListenFehler(index);
    return m_titel.at(index);
}
