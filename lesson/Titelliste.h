#pragma once

#include <QString>
#include <QStringList>

// The lesson titles, kept sorted without regard to letter case; a title equal
// to one already held (ignoring case) is not added again.
class Titelliste {
public:
    void clear() { m_titel.clear(); }
    void add(const QString &titel);

    qsizetype count() const { return m_titel.size(); }
    // Throws ListenFehler for an index outside the list.
    QString at(int index) const;
    const QStringList &titel() const { return m_titel; }

private:
    QStringList m_titel;
};
