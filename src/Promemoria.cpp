#include "Promemoria.h"

#include <ostream>

// Defined here rather than inline in the header so that the one definition lives in the model's
// library, however many sources include the header.
std::ostream& operator<<(std::ostream& flusso, const Data& data) {
    return flusso << data.anno << "/" << data.mese << "/" << data.giorno;
}
