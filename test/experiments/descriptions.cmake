# The listing walk writes each stored reminder's description after its deadline.
agenda_edit(
    [[std::cout << posizione->second.scadenza << std::endl;]]
    [[std::cout << posizione->second.scadenza << " " << posizione->second.descrizione << std::endl;]])
