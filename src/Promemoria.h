// The reminder model: a date, a reminder that falls due on a date, and a function object that
// orders dates. All three are values to copy, with public members; owners default-construct them
// and assign the fields they need. Data and Promemoria are not aggregates: their written-out
// default constructors make Data{2013, 5, 13} ill-formed, so a date is made by assigning its
// fields. Nothing here checks a date against a calendar: a month of 13 or a negative year is
// stored, ordered and written as it is.
#ifndef AGENDA_PROMEMORIA_H
#define AGENDA_PROMEMORIA_H

#include <cstdint>
#include <iosfwd>
#include <string>

// A calendar date as three signed integers: year, month, day of the month.
class Data {
public:
    constexpr Data() noexcept : anno(2013), mese(1), giorno(1) {}

    // Lexicographic on (anno, mese, giorno). Fields are compared, never subtracted, so the
    // extremes of the 32-bit range order correctly.
    [[nodiscard]] constexpr bool operator<(const Data& altra) const noexcept {
        if (anno != altra.anno) {
            return anno < altra.anno;
        }
        if (mese != altra.mese) {
            return mese < altra.mese;
        }
        return giorno < altra.giorno;
    }

    std::int32_t anno;
    std::int32_t mese;
    std::int32_t giorno;
};

// Writes the date as anno/mese/giorno, with no line end. The numbers go through the stream's own
// integer insertion: a base or sign the caller set on the stream applies to all three, a width to
// the year alone, since the first insertion uses it up.
std::ostream& operator<<(std::ostream& flusso, const Data& data);

// A reminder: what is due (descrizione), by when (scadenza), and whether it has been marked.
class Promemoria {
public:
    Promemoria() noexcept : scadenza(), descrizione(), segnato(false) {}

    Data scadenza;
    std::string descrizione;
    bool segnato;
};

// Says whether the first date lies strictly before the second. It carries its own field
// comparisons instead of deferring to Data::operator<. The agenda never uses it: it orders by
// std::less<Data>, that is operator<. That the two orderings agree is this project's rule, not the
// language's, and the tests hold them to each other.
class DataComparator {
public:
    [[nodiscard]] constexpr bool operator()(const Data& prima, const Data& seconda) const noexcept {
        if (prima.anno > seconda.anno) {
            return false;
        }
        if (prima.anno < seconda.anno) {
            return true;
        }
        if (prima.mese > seconda.mese) {
            return false;
        }
        if (prima.mese < seconda.mese) {
            return true;
        }
        return prima.giorno < seconda.giorno;
    }
};

#endif // AGENDA_PROMEMORIA_H
