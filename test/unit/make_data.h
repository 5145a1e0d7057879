// Data has no field-wise constructor by design; the tests build their dates through this.
#ifndef AGENDA_TEST_MAKE_DATA_H
#define AGENDA_TEST_MAKE_DATA_H

#include "Promemoria.h"

#include <cstdint>

constexpr Data makeData(std::int32_t anno, std::int32_t mese, std::int32_t giorno) {
    Data data;
    data.anno = anno;
    data.mese = mese;
    data.giorno = giorno;
    return data;
}

#endif // AGENDA_TEST_MAKE_DATA_H
