#include "lesson/Titelliste.h"

#include "lesson/ListenFehler.h"

#include <algorithm>

Titelliste::Titelliste()
{
    // As the platform sorts text for people: by its locale, letter case aside,
    // so that "Äpfel" stands beside "apfel".
    m_vergleich.setCaseSensitivity(Qt::CaseInsensitive);
}

void Titelliste::add(const QString &titel)
{
    const auto kleiner = [this](const QString &a, const QString &b) {
        return m_vergleich.compare(a, b) < 0;
    };
    const auto [von, bis] = std::equal_range(m_titel.begin(), m_titel.end(), titel, kleiner);
    for (auto i = von; i != bis; ++i)
        if (QString::compare(*i, titel, Qt::CaseInsensitive) == 0)
            return;
    m_titel.insert(bis, titel);
}

QString Titelliste::at(int index) const
{
    if (index < 0 || index >= m_titel.size())
        throw ListenFehler(index);
    return m_titel.at(index);
}
