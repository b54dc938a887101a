#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How the front end orders titles for people. The desktop's sorts by the
// platform's locale without regard to letter case.
struct Titelordnung {
    // Negative, 0 or positive as `a` sorts before, with or after `b`.
    std::function<int(std::u16string_view a, std::u16string_view b)> vergleiche;
    // Whether two titles that sort together are the same title.
    std::function<bool(std::u16string_view a, std::u16string_view b)> gleich;
};

// The lesson titles (UTF-16, as the script holds them), kept sorted by the
// front end's order; a title equal to one already held is not added again,
// and a title that only sorts with others goes after them.
class Titelliste {
public:
    explicit Titelliste(Titelordnung ordnung);

    void clear() { m_titel.clear(); }
    void add(const std::u16string &titel);

    std::size_t count() const { return m_titel.size(); }
    // Throws ListenFehler for an index outside the list.
    const std::u16string &at(int index) const;
    const std::vector<std::u16string> &titel() const { return m_titel; }

private:
    Titelordnung m_ordnung;
    std::vector<std::u16string> m_titel;
};
