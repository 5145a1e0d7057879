# The agenda ordered latest first, by a comparator that asks operator< with its arguments swapped.
agenda_edit(
    [[int main() {]]
    [[// Says whether the first date lies strictly after the second.
struct PiuTardi {
    bool operator()(const Data& prima, const Data& seconda) const { return seconda < prima; }
};

int main() {]])
agenda_edit([[std::multimap<Data, Promemoria>]] [[std::multimap<Data, Promemoria, PiuTardi>]])
