#pragma once

#include <set>

// What may be wrong with a setting given by name, before its value is read.
enum class Optionsfehler {
    Keiner,
    Zweimal,     // given before
    BrauchtWert, // takes a value, and none came with it
    NimmtKeinen, // a switch, and a value came with it
};

// The rules of settings given by name, one set for the command line
// ("--eckenzahl 6") and the page's address ("eckenzahl=6"): each at most
// once, a value where it takes one, none where it is a switch. Each caller
// words the answer in its own place's terms; the rules are these. `Option`
// is ordered (std::set).
template <typename Option> class Optionsregeln {
public:
    // `option` given once more: whether it takes a value, and whether one
    // came with it. The first rule broken, in the order of Optionsfehler.
    Optionsfehler pruefe(const Option &option, bool nimmtWert, bool mitWert)
    {
        if (!m_gesehen.insert(option).second)
            return Optionsfehler::Zweimal;
        if (nimmtWert && !mitWert)
            return Optionsfehler::BrauchtWert;
        if (!nimmtWert && mitWert)
            return Optionsfehler::NimmtKeinen;
        return Optionsfehler::Keiner;
    }

private:
    std::set<Option> m_gesehen;
};
