# The walk of the red-black tree behind a std::multimap<Data, Promemoria>, whichever debugger
# reads its nodes: tree_gdb.py reads libstdc++'s with gdb, tree_lldb.py libc++'s with lldb, and
# both print through this, line for line the same for the same tree: the picture of the tree as a
# Mermaid flowchart, ready to paste into a Markdown file,
#
#   ```mermaid
#   flowchart TD
#       begin(["begin()"]):::beginning -.-> node1
#       node2["2013/5/13<br/>Esercizio STL multimap"]:::black
#       node2 -- left --> node1["2013/5/13<br/>Esercizio STL vector"]:::red
#       ...                  each node's two children, a NIL leaf for each it has not,
#       ...                  level by level from the root, left before right
#       classDef black ...
#   ```
#
# and, by sketch(), the same tree drawn for a terminal, each node under its parent,
#
#   node2 2013/5/13 Esercizio STL multimap (black)
#   |-- left: node1 2013/5/13 Esercizio STL vector (red)
#   |   |-- left: NIL
#   |   `-- right: NIL
#   `-- right: ...
#   begin() is node1
#
# in ASCII, which every terminal and every debugger's output encoding shows; or the single line
# "tree: REASON" where there is no tree to walk, or not one laid out as the walker knows. The nodes
# are node1, node2, ... in walk order, which is key order; begin() is the leftmost node, and an
# empty tree's begin() is end(), the sentinel, which holds no entry.

# A tree larger than this is surely a stale or uninitialised one: stop walking rather than loop.
MAX_NODES = 10000

CLASSES = [
    "classDef black fill:#222,stroke:#000,color:#fff",
    "classDef red fill:#c33,stroke:#900,color:#fff",
    "classDef nil fill:#555,stroke:#000,color:#fff,font-size:11px",
    "classDef beginning fill:#fff,stroke:#888,stroke-dasharray:4 3,color:#333",
]


class NotATree(Exception):
    """What the walk was given is not the tree it expects; the message says why."""


def label(text):
    # Mermaid reads a label's quotes and angle brackets itself, and # starts its own escapes.
    for ch, entity in (("#", "#35;"), ('"', "#quot;"), ("<", "#lt;"), (">", "#gt;")):
        text = text.replace(ch, entity)
    return "".join(ch if ord(ch) >= 0x20 and ord(ch) != 0x7F else " " for ch in text)


def nodes_of(root, address, read):
    """Every node of the tree under `root`, read once: a dictionary from each node's address to
    what read() gives of it, and the addresses in walk order."""
    nodes = {}
    order = []

    # In order without recursion, so a deep (broken) tree cannot exhaust Python's stack.
    stack = []
    current = root
    while stack or address(current) != 0:
        while address(current) != 0:
            at = address(current)
            if at in nodes:
                raise NotATree("not a tree (node 0x%x reached twice)" % at)
            if len(nodes) >= MAX_NODES:
                raise NotATree("not a tree (more than %d nodes)" % MAX_NODES)
            nodes[at] = read(current)
            stack.append(current)
            current = nodes[at][0]
        current = stack.pop()
        order.append(address(current))
        current = nodes[address(current)][1]
    return nodes, order


def walk(root, begin, address, read):
    """The lines of the picture of the tree whose root and leftmost node are `root` and `begin`.

    address(link) is a link's address, 0 for no node; read(link) gives the node's left and right
    links, its colour ("red" or "black"), its key as text and its description. begin is None when
    it is end(), as in an empty tree.
    """
    nodes, order = nodes_of(root, address, read)
    names = {at: "node%d" % number for number, at in enumerate(order, 1)}

    def drawn(at):
        _, _, colour, date, text = nodes[at]
        return '%s["%s<br/>%s"]:::%s' % (names[at], label(date), label(text), colour)

    lines = ["```mermaid", "flowchart TD"]
    if begin is None:
        lines.append('    begin(["begin() = end()"]):::beginning')
    elif address(begin) not in names:
        raise NotATree("not a tree (begin() 0x%x is none of its nodes)" % address(begin))
    else:
        lines.append('    begin(["begin()"]):::beginning -.-> %s' % names[address(begin)])
    if address(root) != 0:
        lines.append("    " + drawn(address(root)))
    level = [address(root)] if address(root) != 0 else []
    nils = 0
    while level:
        below = []
        for at in level:
            for side, child in (("left", nodes[at][0]), ("right", nodes[at][1])):
                if address(child) == 0:
                    nils += 1
                    lines.append("    %s --> nil%d[NIL]:::nil" % (names[at], nils))
                else:
                    lines.append("    %s -- %s --> %s" % (names[at], side, drawn(address(child))))
                    below.append(address(child))
        level = below
    lines += ["    " + line for line in CLASSES]
    lines.append("```")
    return lines


def plain(text):
    # A terminal would act on control characters rather than show them.
    return "".join(ch if ord(ch) >= 0x20 and ord(ch) != 0x7F else " " for ch in text)


def sketch(root, begin, address, read):
    """The same tree as walk() draws, for a terminal: the root first, each node's children below
    it, left before right, indented under it; then the node that begin() is."""
    nodes, order = nodes_of(root, address, read)
    names = {at: "node%d" % number for number, at in enumerate(order, 1)}

    def shown(at):
        _, _, colour, date, text = nodes[at]
        return "%s %s %s (%s)" % (names[at], plain(date), plain(text), colour)

    lines = []
    # Without recursion, as the walk: each line to print, with the node whose children follow it
    # and their indentation, or None for a NIL.
    stack = [(shown(address(root)), address(root), "")] if address(root) != 0 else []
    while stack:
        line, at, indent = stack.pop()
        lines.append(line)
        if at is None:
            continue
        children = []
        for side, child, last in (("left", nodes[at][0], False), ("right", nodes[at][1], True)):
            branch = indent + ("`-- " if last else "|-- ") + side + ": "
            if address(child) == 0:
                children.append((branch + "NIL", None, None))
            else:
                children.append((branch + shown(address(child)), address(child),
                                 indent + ("    " if last else "|   ")))
        stack.extend(reversed(children))
    if begin is None:
        lines.append("begin() is end(): the tree is empty")
    elif address(begin) not in names:
        raise NotATree("not a tree (begin() 0x%x is none of its nodes)" % address(begin))
    else:
        lines.append("begin() is %s" % names[address(begin)])
    return lines
