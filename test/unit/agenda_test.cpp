// The agenda is a std::multimap keyed by Data under its default ordering, Data's operator<. These
// show that the ordering gives the container what the run relies on.
#include "Promemoria.h"
#include "make_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Agenda = std::multimap<Data, Promemoria>;

Promemoria promemoria(const Data& scadenza, const char* descrizione) {
    Promemoria p;
    p.scadenza = scadenza;
    p.descrizione = descrizione;
    return p;
}

void add(Agenda& agenda, const Promemoria& p) {
    agenda.insert(std::pair<Data, Promemoria>(p.scadenza, p));
}

std::vector<std::string> walk(const Agenda& agenda) {
    std::vector<std::string> descrizioni;
    for (const auto& voce : agenda) {
        descrizioni.push_back(voce.second.descrizione);
    }
    return descrizioni;
}

// Ascending by date; reminders due on the same date keep the order they were added in.
TEST(Agenda, WalksByDateThenInInsertionOrder) {
    Agenda agenda;
    add(agenda, promemoria(makeData(2013, 6, 6), "june"));
    add(agenda, promemoria(makeData(2013, 5, 13), "may first"));
    add(agenda, promemoria(makeData(2012, 12, 31), "last year"));
    add(agenda, promemoria(makeData(2013, 5, 13), "may second"));
    add(agenda, promemoria(makeData(2013, 5, 14), "may 14"));
    add(agenda, promemoria(makeData(2013, 5, 13), "may third"));

    EXPECT_EQ(walk(agenda), (std::vector<std::string>{"last year", "may first", "may second",
                                                      "may third", "may 14", "june"}));
}

// The lookups, on an agenda filled as the run fills it, for a key that two entries hold and for one
// that none holds but that falls between the keys. Of the two, find gives one: the standard does
// not say which. The bounds and equal_range give the first of them, and all of them, in the order
// they were added; erase takes them all.
TEST(Agenda, LookupsFindTheEntriesWithTheKeyInInsertionOrder) {
    Agenda agenda;
    add(agenda, promemoria(makeData(2013, 5, 13), "Esercizio STL vector"));
    add(agenda, promemoria(makeData(2013, 5, 13), "Esercizio STL multimap"));
    add(agenda, promemoria(makeData(2013, 6, 6), "Ultima lezione"));
    const auto description = [&agenda](Agenda::const_iterator position) {
        return position == agenda.end() ? std::string("end()") : position->second.descrizione;
    };

    const struct {
        Data key;
        std::size_t count;
        const char* lowerBound;
        const char* upperBound;
        std::vector<std::string> equal;
    } cases[]{
        {makeData(2013, 5, 13),
         2,
         "Esercizio STL vector",
         "Ultima lezione",
         {"Esercizio STL vector", "Esercizio STL multimap"}},
        {makeData(2013, 6, 1), 0, "Ultima lezione", "Ultima lezione", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key);
        EXPECT_EQ(agenda.count(c.key), c.count);
        EXPECT_EQ(description(agenda.lower_bound(c.key)), c.lowerBound);
        EXPECT_EQ(description(agenda.upper_bound(c.key)), c.upperBound);

        const auto [prima, dopo] = agenda.equal_range(c.key);
        EXPECT_EQ(prima, agenda.lower_bound(c.key));
        EXPECT_EQ(dopo, agenda.upper_bound(c.key));
        std::vector<std::string> descrizioni;
        for (auto voce = prima; voce != dopo; ++voce) {
            descrizioni.push_back(voce->second.descrizione);
        }
        EXPECT_EQ(descrizioni, c.equal);

        const auto trovato = agenda.find(c.key);
        if (c.equal.empty()) {
            EXPECT_EQ(trovato, agenda.end());
        } else {
            EXPECT_NE(std::find(c.equal.begin(), c.equal.end(), description(trovato)),
                      c.equal.end())
                << description(trovato);
        }

        Agenda copia = agenda;
        EXPECT_EQ(copia.erase(c.key), c.count);
        EXPECT_EQ(copia.count(c.key), 0U);
        EXPECT_EQ(copia.size(), agenda.size() - c.count);
    }
}

// A date that differs from every key in any one field is not found.
TEST(Agenda, LookupOfAMissingKeyGivesTheEnd) {
    Agenda agenda;
    add(agenda, promemoria(makeData(2013, 5, 13), "only"));

    for (const Data& missing :
         {makeData(2012, 5, 13), makeData(2014, 5, 13), makeData(2013, 4, 13),
          makeData(2013, 6, 13), makeData(2013, 5, 12), makeData(2013, 5, 14)}) {
        SCOPED_TRACE(testing::Message() << missing);
        EXPECT_EQ(agenda.find(missing), agenda.end());
    }
}

// An empty agenda has nothing to walk and nothing to find.
TEST(Agenda, EmptyAgendaWalksNothing) {
    const Agenda agenda;
    EXPECT_EQ(agenda.begin(), agenda.end());
    EXPECT_TRUE(walk(agenda).empty());
    EXPECT_EQ(agenda.find(Data()), agenda.end());
}

} // namespace
