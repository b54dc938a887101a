#pragma once

#include <stdexcept>
#include <string>

// Reading past the last item of a text list. Carries the index that was read.
class ListenFehler : public std::runtime_error {
public:
    explicit ListenFehler(int index);

    int index() const { return m_index; }
    // The message for the user, in UTF-8.
    std::string meldung() const { return what(); }

private:
    int m_index;
};
