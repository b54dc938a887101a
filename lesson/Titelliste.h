#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>

// The lesson titles, kept sorted as the platform's locale sorts text for
// people, without regard to letter case; a title equal to one already held
// (ignoring case) is not added again.
class Titelliste {
public:
    Titelliste();

    void clear() { m_titel.clear(); }
    void add(const QString &titel);

    qsizetype count() const { return m_titel.size(); }
    // Throws ListenFehler for an index outside the list.
    QString at(int index) const;
    const QStringList &titel() const { return m_titel; }

private:
    QCollator m_vergleich;
    QStringList m_titel;
};
