// One fixed run over an agenda of reminders kept in a std::multimap ordered by deadline: fill it
// with copies, mark every stored copy, look a deadline up, list every deadline, then compare two
// deadlines with a DataComparator. It reads nothing and writes five lines to standard output.
#include "Promemoria.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <utility>

int main() {
    std::multimap<Data, Promemoria> agenda;

    Promemoria azione1;
    azione1.scadenza.mese = 5;
    azione1.scadenza.giorno = 13;
    azione1.descrizione = "Esercizio STL vector";

    Promemoria azione2;
    azione2.scadenza.mese = 5;
    azione2.scadenza.giorno = 13;
    azione2.descrizione = "Esercizio STL multimap";

    Promemoria azione3;
    azione3.scadenza.mese = 6;
    azione3.scadenza.giorno = 6;
    azione3.descrizione = "Ultima lezione";

    // Each entry gets its own copy of the deadline and of the reminder, so what happens to the
    // stored copies below never reaches azione1, azione2 or azione3.
    agenda.insert(std::pair<Data, Promemoria>(azione1.scadenza, azione1));
    agenda.insert(std::pair<Data, Promemoria>(azione2.scadenza, azione2));
    agenda.insert(std::pair<Data, Promemoria>(azione3.scadenza, azione3));

    std::multimap<Data, Promemoria>::iterator posizione;
    for (posizione = agenda.begin(); posizione != agenda.end(); posizione++) {
        posizione->second.segnato = true;
    }

    const auto trovato = agenda.find(azione3.scadenza);
    if (trovato == agenda.end()) {
        std::cout << "Non trovo l'elemento: " << azione3.scadenza << std::endl;
    } else {
        std::cout << trovato->second.scadenza << " " << trovato->second.descrizione << std::endl;
    }

    for (posizione = agenda.begin(); posizione != agenda.end(); posizione++) {
        std::cout << posizione->second.scadenza << std::endl;
    }

    const DataComparator comparatore;
    if (comparatore(azione1.scadenza, azione3.scadenza)) {
        std::cout << "azione1 ha una scadenza prima di azione3" << std::endl;
    } else {
        std::cout << "azione1 non ha una scadenza prima di azione3" << std::endl;
    }

    // Every line was flushed as it was ended, so a full device, a closed descriptor or an I/O
    // error has shown up by now: in the stream's state, or in the error indicator of the C stream
    // that std::cout writes through, which is all that Microsoft's Universal CRT sets when a write
    // to a device fails. Exiting 0 would report a lost transcript as a success.
    if (!std::cout || std::ferror(stdout) != 0) {
        std::cerr << "agenda: errore di scrittura sullo standard output" << std::endl;
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
