#include "Promemoria.h"

#include <ostream>

// Defined here rather than in the header, so that the header needs only <iosfwd>: a source that
// uses the types without writing them never pulls in <ostream>.
std::ostream& operator<<(std::ostream& flusso, const Data& data) {
    return flusso << data.anno << "/" << data.mese << "/" << data.giorno;
}
