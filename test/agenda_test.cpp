// The agenda is a std::multimap keyed by Data under its default ordering, Data's operator<. These
// show that the ordering gives the container what the run relies on.
#include "Promemoria.h"
#include "make_data.h"

#include <gtest/gtest.h>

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

// Of several reminders due on the searched date, find gives one of them: the standard does not
// say which. equal_range gives them all, in the order they were added, and count says how many.
TEST(Agenda, LookupFindsAnEntryWithTheKeyAndEqualRangeGivesThemAll) {
    Agenda agenda;
    add(agenda, promemoria(makeData(2013, 6, 6), "Ultima lezione"));
    add(agenda, promemoria(makeData(2013, 5, 13), "Esercizio STL vector"));
    add(agenda, promemoria(makeData(2013, 5, 13), "Esercizio STL multimap"));

    const Data maggio = makeData(2013, 5, 13);
    const auto trovato = agenda.find(maggio);
    ASSERT_NE(trovato, agenda.end());
    EXPECT_FALSE(trovato->first < maggio || maggio < trovato->first);
    EXPECT_TRUE(trovato->second.descrizione == "Esercizio STL vector" ||
                trovato->second.descrizione == "Esercizio STL multimap")
        << trovato->second.descrizione;

    const auto [prima, dopo] = agenda.equal_range(maggio);
    std::vector<std::string> descrizioni;
    for (auto voce = prima; voce != dopo; ++voce) {
        descrizioni.push_back(voce->second.descrizione);
    }
    EXPECT_EQ(descrizioni,
              (std::vector<std::string>{"Esercizio STL vector", "Esercizio STL multimap"}));
    EXPECT_EQ(agenda.count(maggio), 2U);

    EXPECT_EQ(agenda.find(makeData(2013, 6, 6))->second.descrizione, "Ultima lezione");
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
