#include "Promemoria.h"
#include "make_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::string text(const Data& data) {
    std::ostringstream flusso;
    flusso << data;
    return flusso.str();
}

// Pairs of dates, the first never after the second. Both orderings must say the first is before
// the second exactly when `before`, and must never say the second is before the first.
constexpr struct {
    const char* name;
    Data first;
    Data second;
    bool before;
} kOrderCases[]{
    {"two defaults", Data(), Data(), false},
    {"equal dates", makeData(2013, 5, 13), makeData(2013, 5, 13), false},
    {"equal extremes", makeData(kMin, kMax, kMin), makeData(kMin, kMax, kMin), false},
    {"the run's deadlines", makeData(2013, 5, 13), makeData(2013, 6, 6), true},
    {"day only", makeData(2013, 5, 13), makeData(2013, 5, 14), true},
    {"month outranks day", makeData(2013, 5, 31), makeData(2013, 6, 1), true},
    {"year outranks month and day", makeData(2012, 12, 31), makeData(2013, 1, 1), true},
    {"negative year", makeData(-1, 1, 1), makeData(0, 1, 1), true},
    {"month zero", makeData(2013, 0, 1), makeData(2013, 1, 1), true},
    {"negative month", makeData(2013, -1, 1), makeData(2013, 1, 1), true},
    {"negative day", makeData(2013, 1, -1), makeData(2013, 1, 0), true},
    {"year range ends", makeData(kMin, 1, 1), makeData(kMax, 1, 1), true},
    {"month range ends", makeData(2013, kMin, 1), makeData(2013, kMax, 1), true},
    {"day range ends", makeData(2013, 1, kMin), makeData(2013, 1, kMax), true},
    {"year outranks extreme fields", makeData(kMin, kMax, kMax), makeData(kMax, kMin, kMin), true},
    {"month outranks extreme day", makeData(2013, 1, kMax), makeData(2013, 2, kMin), true},
    {"month 13 after month 12", makeData(2013, 12, 31), makeData(2013, 13, 1), true},
    {"30 February before 1 March", makeData(2013, 2, 30), makeData(2013, 3, 1), true},
};

// Default construction gives 2013/1/1.
TEST(Data, DefaultIsFirstJanuary2013) {
    const Data data;
    EXPECT_EQ(data.anno, 2013);
    EXPECT_EQ(data.mese, 1);
    EXPECT_EQ(data.giorno, 1);
    static_assert(std::is_same_v<decltype(Data::anno), std::int32_t>);
}

// Year, then month, then day decide, by signed value, with no calendar limits.
TEST(Data, OrdersLexicographicallyBySignedFields) {
    for (const auto& c : kOrderCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.first < c.second, c.before);
        EXPECT_FALSE(c.second < c.first);
    }
}

// The numbers are written as they are, in decimal, without padding or range limits.
TEST(Data, TextFormIsYearSlashMonthSlashDay) {
    const struct {
        Data data;
        const char* expected;
    } cases[]{
        {Data(), "2013/1/1"},
        {makeData(2013, 5, 13), "2013/5/13"},
        {makeData(2013, 6, 6), "2013/6/6"},
        {makeData(2013, 13, 45), "2013/13/45"},
        {makeData(-5, 0, -1), "-5/0/-1"},
        {makeData(kMin, kMax, 0), "-2147483648/2147483647/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(text(c.data), c.expected);
    }
}

// The caller's formatting state reaches every number, and a width only the first of them.
TEST(Data, TextFormFollowsTheStreamsFormatting) {
    const Data data = makeData(2013, 5, 13);
    std::ostringstream hex;
    hex << std::hex << data;
    EXPECT_EQ(hex.str(), "7dd/5/d");

    std::ostringstream plus;
    plus << std::showpos << data;
    EXPECT_EQ(plus.str(), "+2013/+5/+13");

    std::ostringstream widened;
    widened.width(6);
    widened << data << '|';
    EXPECT_EQ(widened.str(), "  2013/5/13|");
}

// Nothing follows the day, so the caller's line end makes exactly one line; the stream comes
// back for chaining, and a failed stream gets nothing.
TEST(Data, TextFormEndsAtTheDayAndReturnsTheStream) {
    std::ostringstream line;
    std::ostream& returned = line << makeData(2013, 5, 13);
    EXPECT_EQ(&returned, &line);
    returned << std::endl;
    EXPECT_EQ(line.str(), "2013/5/13\n");

    std::ostringstream failed;
    failed.setstate(std::ios::badbit);
    EXPECT_EQ(&(failed << Data()), &failed);
    EXPECT_EQ(failed.str(), "");
}

// The comparator is an ordering of its own that agrees with Data's operator< in both argument
// orders, equal dates giving false either way.
TEST(DataComparator, AgreesWithLessThanOnEveryCase) {
    static_assert(std::is_empty_v<DataComparator>);
    const DataComparator comparator;
    for (const auto& c : kOrderCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(comparator(c.first, c.second), c.before);
        EXPECT_FALSE(comparator(c.second, c.first));
        EXPECT_EQ(comparator(c.first, c.second), c.first < c.second);
        EXPECT_EQ(comparator(c.second, c.first), c.second < c.first);
    }
}

// A fresh reminder is due on the default date, says nothing and is unmarked.
TEST(Promemoria, DefaultIsEmptyUnmarkedAndDueOnTheDefaultDate) {
    const Promemoria promemoria;
    EXPECT_EQ(promemoria.scadenza.anno, 2013);
    EXPECT_EQ(promemoria.scadenza.mese, 1);
    EXPECT_EQ(promemoria.scadenza.giorno, 1);
    EXPECT_EQ(promemoria.descrizione, "");
    EXPECT_FALSE(promemoria.segnato);
}

// A copy, and a copy of the copy, carry every member as it is, the mark included.
TEST(Promemoria, CopyCarriesEveryMember) {
    for (const bool segnato : {false, true}) {
        SCOPED_TRACE(segnato ? "marked" : "unmarked");
        Promemoria source;
        source.scadenza = makeData(-7, 13, 45);
        source.descrizione = "a description too long to fit in the string itself";
        source.segnato = segnato;

        const Promemoria copy = source;
        // The copy of the copy is what this test looks at, needed or not.
        const Promemoria copyOfCopy = copy; // NOLINT(performance-unnecessary-copy-initialization)
        for (const Promemoria* p : {&copy, &copyOfCopy}) {
            EXPECT_EQ(p->scadenza.anno, -7);
            EXPECT_EQ(p->scadenza.mese, 13);
            EXPECT_EQ(p->scadenza.giorno, 45);
            EXPECT_EQ(p->descrizione, source.descrizione);
            EXPECT_EQ(p->segnato, segnato);
        }
    }
}

// Changing or destroying a copy leaves its source as it was, and the reverse.
TEST(Promemoria, CopiesAreIndependentBothWays) {
    const std::string kept = "Esercizio STL multimap, a text held on the heap";
    std::optional<Promemoria> source(std::in_place);
    source->descrizione = kept;
    {
        Promemoria copy = *source;
        copy.scadenza.giorno = 31;
        copy.descrizione = "changed";
        copy.segnato = true;
        EXPECT_EQ(source->scadenza.giorno, 1);
        EXPECT_EQ(source->descrizione, kept);
        EXPECT_FALSE(source->segnato);
    }
    EXPECT_EQ(source->descrizione, kept);

    const Promemoria copy = *source;
    source->scadenza.mese = 12;
    source->descrizione = "changed";
    source->segnato = true;
    EXPECT_EQ(copy.scadenza.mese, 1);
    EXPECT_EQ(copy.descrizione, kept);
    EXPECT_FALSE(copy.segnato);
    source.reset();
    EXPECT_EQ(copy.descrizione, kept);
}

} // namespace
