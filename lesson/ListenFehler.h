#pragma once

#include <QString>

#include <stdexcept>

// Reading past the last item of a text list. Carries the index that was read.
class ListenFehler : public std::runtime_error {
public:
    explicit ListenFehler(int index);

    int index() const { return m_index; }
    QString meldung() const;

private:
    int m_index;
};
