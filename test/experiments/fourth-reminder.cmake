# A fourth reminder due on 2013/5/13, inserted after the other three.
agenda_edit(
    [[    agenda.insert(std::pair<Data, Promemoria>(azione3.scadenza, azione3));
]]
    [[    agenda.insert(std::pair<Data, Promemoria>(azione3.scadenza, azione3));

    Promemoria azione4;
    azione4.scadenza.mese = 5;
    azione4.scadenza.giorno = 13;
    azione4.descrizione = "Ripasso";
    agenda.insert(std::pair<Data, Promemoria>(azione4.scadenza, azione4));
]])
