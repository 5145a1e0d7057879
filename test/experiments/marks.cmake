# After the marking walk, the mark of azione1 and of its stored copy, as numbers and as words.
agenda_edit(
    [[    const auto trovato = agenda.find(azione3.scadenza);]]
    [[    std::cout << azione1.segnato << " " << agenda.begin()->second.segnato << std::endl;
    std::cout << std::boolalpha << azione1.segnato << " " << agenda.begin()->second.segnato
              << std::endl;
    const auto trovato = agenda.find(azione3.scadenza);]])
