# The comparator asked the other way round: whether azione3's deadline lies before azione1's.
agenda_edit(
    [[comparatore(azione1.scadenza, azione3.scadenza)]]
    [[comparatore(azione3.scadenza, azione1.scadenza)]])
