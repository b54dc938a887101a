/*
 * Keeps titles sorted and free of duplicates by binary search through the supplied ordering, and
 * hands them out by checked index.
 */
#include "lesson/Titelliste.h"

#include "lesson/ListenFehler.h"

#include <algorithm>

Titelliste::Titelliste(Titelordnung ordnung)
    : m_ordnung(std::move(ordnung))
{
}

void Titelliste::add(const std::u16string &titel)
{
    const auto kleiner = [this](const std::u16string &a, const std::u16string &b) {
        return m_ordnung.vergleiche(a, b) < 0;
    };
    // equal_range needs m_titel sorted by this same comparison, which inserting at the range's end
    // preserves.
    const auto [von, bis] = std::equal_range(m_titel.begin(), m_titel.end(), titel, kleiner);
    for (auto i = von; i != bis; ++i)
        if (m_ordnung.gleich(*i, titel))
            return;
    m_titel.insert(bis, titel);
}

const std::u16string &Titelliste::at(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_titel.size())
        throw ListenFehler(index);
    return m_titel[static_cast<std::size_t>(index)];
}
