# The walk of the red-black tree behind a std::multimap<Data, Promemoria>, whichever debugger
# reads its nodes: tree_gdb.py reads libstdc++'s with gdb, tree_lldb.py libc++'s with lldb, and
# both print through this, line for line the same for the same tree:
#
#   tree:
#   node 2013/5/13 "Esercizio STL vector" red left=- right=-
#   ...                                     one line a node, in walk order; a child by its text
#   root "Esercizio STL multimap"
#   begin "Esercizio STL vector"
#   end of tree
#
# or the single line "tree: REASON" where there is no tree to walk.

# A tree larger than this is surely a stale or uninitialised one: stop walking rather than loop.
MAX_NODES = 10000


class NotATree(Exception):
    """What the walk was given is not the tree it expects; the message says why."""


def quote(text):
    # Escaped as lldb's string summary escapes it, so that both walks print the same line for the
    # same description.
    out = ['"']
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif ch in "\n\t\r":
            out.append({"\n": "\\n", "\t": "\\t", "\r": "\\r"}[ch])
        elif ord(ch) < 0x20 or ord(ch) == 0x7F:
            out.append("\\x%02x" % ord(ch))
        else:
            out.append(ch)
    out.append('"')
    return "".join(out)


def walk(root, begin, address, read):
    """The lines that describe the tree whose root and leftmost node are `root` and `begin`.

    address(link) is a link's address, 0 for no node; read(link) gives the node's left and right
    links, its colour, its key as text and its description, already quoted. begin is None when it
    is end(), as in an empty tree.
    """
    names = {}
    lines = []
    seen = set()

    def name_of(link):
        if address(link) == 0:
            return "-"
        if address(link) not in names:
            names[address(link)] = read(link)[4]
        return names[address(link)]

    # In order without recursion, so a deep (broken) tree cannot exhaust Python's stack.
    stack = []
    current = root
    while stack or address(current) != 0:
        while address(current) != 0:
            if address(current) in seen:
                raise NotATree("not a tree (node 0x%x reached twice)" % address(current))
            if len(seen) >= MAX_NODES:
                raise NotATree("not a tree (more than %d nodes)" % MAX_NODES)
            seen.add(address(current))
            stack.append(current)
            current = read(current)[0]
        current = stack.pop()
        left, right, colour, date, text = read(current)
        names[address(current)] = text
        lines.append("node %s %s %s left=%s right=%s" % (date, text, colour, name_of(left),
                                                         name_of(right)))
        current = right

    lines.append("root %s" % name_of(root))
    lines.append("begin %s" % ("-" if begin is None else name_of(begin)))
    return ["tree:"] + lines + ["end of tree"]
