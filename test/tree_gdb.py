# Prints the red-black tree behind the local std::multimap<Data, Promemoria> `agenda`, as libstdc++
# really lays it out, node by node. The pretty printers would show the entries in key order and
# nothing else; here the shape is the point: colour, which node hangs left or right of which, and
# what begin() points at. Nothing in the inferior is called or changed, only memory is read, so it
# is safe at any stop.
#
#   gdb -nx -batch -ex 'break agenda.cpp:40' -ex run -ex 'source tree_gdb.py' ./agenda
#
# Sourcing the file prints the tree once and leaves the command `agenda-tree [VARIABLE]` behind for
# later stops. The output sits between the lines "tree:" and "end of tree", so a caller can cut it
# out of gdb's own chatter. When the variable is not a libstdc++ multimap the output is the single
# line "tree: not libstdc++ (...)" instead.

import gdb

# A tree larger than this is surely a stale or uninitialised one: stop walking rather than loop.
MAX_NODES = 10000

# libstdc++'s _Rb_tree_color: _S_red = 0, _S_black = 1.
COLORS = {0: "red", 1: "black"}


class NotTheLayout(Exception):
    """The variable is not laid out as the libstdc++ tree this walk expects."""


def quote(text):
    # The same escaping as the lldb walk gets from lldb's string summary, so that both print the
    # same line for the same description.
    out = ['"']
    for ch in text:
        if ch == '"' or ch == "\\":
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        elif ch == "\r":
            out.append("\\r")
        elif ord(ch) < 0x20 or ord(ch) == 0x7F:
            out.append("\\x%02x" % ord(ch))
        else:
            out.append(ch)
    out.append('"')
    return "".join(out)


def member(value, name):
    try:
        return value[name]
    except gdb.error as error:
        raise NotTheLayout("no member %s in %s" % (name, value.type)) from error


def read_string(value):
    # Read the bytes straight from the buffer, so the walk works with the pretty printers off
    # (gdb -nx) and never depends on how they choose to shorten or quote a string.
    pointer = member(member(value, "_M_dataplus"), "_M_p")
    length = int(member(value, "_M_string_length"))
    if length == 0:
        return ""
    if length < 0 or length > 1 << 20:
        raise NotTheLayout("implausible string length %d" % length)
    raw = gdb.selected_inferior().read_memory(int(pointer), length).tobytes()
    return raw.decode("utf-8", errors="backslashreplace")


def node_types(tree):
    # The node type comes from the tree's own typedefs, so a different key or value type would
    # still be walked with the right layout.
    try:
        link = gdb.lookup_type(str(tree.type.strip_typedefs()) + "::_Link_type").strip_typedefs()
    except gdb.error as error:
        raise NotTheLayout("no _Link_type in %s" % tree.type) from error
    node = link.target()
    return link, node.template_argument(0)


def entry(node_pointer, link, value_type):
    node = node_pointer.cast(link).dereference()
    storage = member(node, "_M_storage")
    pair = storage.address.cast(value_type.pointer()).dereference()
    first = member(pair, "first")
    second = member(pair, "second")
    date = "%d/%d/%d" % (
        int(member(first, "anno")),
        int(member(first, "mese")),
        int(member(first, "giorno")),
    )
    return date, quote(read_string(member(second, "descrizione")))


def walk(name):
    try:
        frame = gdb.selected_frame()
    except gdb.error:
        return ["tree: no frame selected"]
    try:
        agenda = frame.read_var(name)
    except ValueError:
        return ["tree: no variable %s here" % name]
    try:
        tree = member(agenda, "_M_t")
        header = member(member(tree, "_M_impl"), "_M_header")
        header_address = int(header.address)
        root = member(header, "_M_parent")
        begin = member(header, "_M_left")
        link, value_type = node_types(tree)
        # A constructed tree's leftmost link is never null: even an empty one points at the header.
        # A null one means the multimap is not built yet (a stop before its declaration ran).
        if int(begin) == 0:
            return ["tree: not a tree (leftmost link is null: not constructed yet?)"]

        names = {}
        lines = []
        seen = set()

        def name_of(pointer):
            if int(pointer) == 0:
                return "-"
            if int(pointer) not in names:
                names[int(pointer)] = entry(pointer, link, value_type)[1]
            return names[int(pointer)]

        # In-order without recursion, so a deep (broken) tree cannot exhaust Python's stack.
        stack = []
        current = root
        while stack or int(current) != 0:
            while int(current) != 0:
                if int(current) in seen:
                    return ["tree: not a tree (node 0x%x reached twice)" % int(current)]
                if len(seen) >= MAX_NODES:
                    return ["tree: not a tree (more than %d nodes)" % MAX_NODES]
                seen.add(int(current))
                stack.append(current)
                current = member(current.dereference(), "_M_left")
            current = stack.pop()
            node = current.dereference()
            date, text = entry(current, link, value_type)
            names[int(current)] = text
            color = int(member(node, "_M_color"))
            lines.append(
                "node %s %s %s left=%s right=%s"
                % (
                    date,
                    text,
                    COLORS.get(color, "color%d" % color),
                    name_of(member(node, "_M_left")),
                    name_of(member(node, "_M_right")),
                )
            )
            current = member(node, "_M_right")

        lines.append("root %s" % name_of(root))
        # An empty tree's leftmost link points back at the header, which is end().
        lines.append("begin %s" % ("-" if int(begin) == header_address else name_of(begin)))
        return ["tree:"] + lines + ["end of tree"]
    except NotTheLayout as reason:
        return ["tree: not libstdc++ (%s)" % reason]
    except gdb.MemoryError as error:
        return ["tree: unreadable memory (%s)" % error]


class AgendaTree(gdb.Command):
    """Print the red-black tree of a std::multimap<Data, Promemoria>: agenda-tree [VARIABLE]."""

    def __init__(self):
        super().__init__("agenda-tree", gdb.COMMAND_DATA)

    def invoke(self, argument, from_tty):
        for line in walk(argument.strip() or "agenda"):
            gdb.write(line + "\n")


AgendaTree()
if gdb.selected_inferior().pid != 0:
    for line in walk("agenda"):
        gdb.write(line + "\n")
