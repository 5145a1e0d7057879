# The lookup of a date that no entry holds, named in the message too.
agenda_edit(
    [[    const auto trovato = agenda.find(azione3.scadenza);]]
    [[    Data cercata;
    cercata.mese = 7;
    cercata.giorno = 1;
    const auto trovato = agenda.find(cercata);]])
agenda_edit(
    [[<< "Non trovo l'elemento: " << azione3.scadenza]]
    [[<< "Non trovo l'elemento: " << cercata]])
