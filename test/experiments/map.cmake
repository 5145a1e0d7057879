# A std::map, which keeps one entry per group of equivalent keys, in place of the std::multimap.
agenda_edit([[std::multimap]] [[std::map]])
