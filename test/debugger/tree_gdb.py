# Prints the red-black tree behind the local std::multimap<Data, Promemoria> `agenda`, as libstdc++
# really lays it out, node by node. The pretty printers would show the entries in key order and
# nothing else; here the shape is the point: colour, which node hangs left or right of which, and
# what begin() points at. Nothing in the inferior is called or changed, only memory is read, so it
# is safe at any stop. gdb sets a breakpoint by line only: LINE is the one that holds the lookup,
# `grep -n agenda.find src/agenda.cpp` says which.
#
#   gdb -nx -batch -ex 'break agenda.cpp:LINE' -ex run -ex 'source test/debugger/tree_gdb.py' \
#       ./agenda
#
# Sourcing the file prints the tree once and leaves the command `agenda-tree [VARIABLE]` behind for
# later stops. What it prints is a Mermaid flowchart between its fences, to paste into a Markdown
# file as it stands, then the same tree drawn for the terminal (tree_walk.py, beside it, says what
# each holds). When the variable is not a
# libstdc++ multimap laid out as this walker knows, the output is the single line
# "tree: not libstdc++ (...)" instead.

import os
import sys

import gdb

# tree_walk.py is found beside this file, and leaves no compiled copy in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tree_walk import NotATree, sketch, walk  # noqa: E402

# libstdc++'s _Rb_tree_color: _S_red = 0, _S_black = 1.
COLOURS = {0: "red", 1: "black"}


def member(value, name):
    try:
        return value[name]
    except gdb.error as error:
        raise NotATree("not libstdc++ (no member %s in %s)" % (name, value.type)) from error


def read_string(value):
    # Read the bytes straight from the buffer, so the walk works with the pretty printers off
    # (gdb -nx) and never depends on how they choose to shorten or quote a string.
    pointer = member(member(value, "_M_dataplus"), "_M_p")
    length = int(member(value, "_M_string_length"))
    if length == 0:
        return ""
    if length < 0 or length > 1 << 20:
        raise NotATree("not libstdc++ (implausible string length %d)" % length)
    raw = gdb.selected_inferior().read_memory(int(pointer), length).tobytes()
    return raw.decode("utf-8", errors="backslashreplace")


def node_types(tree):
    # The node type comes from the tree's own typedefs, so a different key or value type would
    # still be walked with the right layout.
    try:
        link = gdb.lookup_type(str(tree.type.strip_typedefs()) + "::_Link_type").strip_typedefs()
    except gdb.error as error:
        raise NotATree("not libstdc++ (no _Link_type in %s)" % tree.type) from error
    return link, link.target().template_argument(0)


def lines_for(name):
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
        begin = member(header, "_M_left")
        link, value_type = node_types(tree)
        # A constructed tree's leftmost link is never null: even an empty one points at the header.
        # A null one means the multimap is not built yet (a stop before its declaration ran).
        if int(begin) == 0:
            return ["tree: not a tree (leftmost link is null: not constructed yet?)"]

        def read(pointer):
            node = pointer.cast(link).dereference()
            pair = member(node, "_M_storage").address.cast(value_type.pointer()).dereference()
            key = member(pair, "first")
            date = "/".join(str(int(member(key, field))) for field in ("anno", "mese", "giorno"))
            colour = int(member(node, "_M_color"))
            if colour not in COLOURS:
                raise NotATree("not libstdc++ (a node coloured %d)" % colour)
            return (member(node, "_M_left"), member(node, "_M_right"), COLOURS[colour], date,
                    read_string(member(member(pair, "second"), "descrizione")))

        # An empty tree's leftmost link points back at the header, which is end().
        at_end = int(begin) == int(header.address)
        root = member(header, "_M_parent")
        leftmost = None if at_end else begin
        return walk(root, leftmost, int, read) + sketch(root, leftmost, int, read)
    except NotATree as reason:
        return ["tree: %s" % reason]
    except gdb.MemoryError as error:
        return ["tree: unreadable memory (%s)" % error]
    except gdb.error as error:
        return ["tree: not libstdc++ (%s)" % error]


class AgendaTree(gdb.Command):
    """Print the red-black tree of a std::multimap<Data, Promemoria>: agenda-tree [VARIABLE]."""

    def __init__(self):
        super().__init__("agenda-tree", gdb.COMMAND_DATA)

    def invoke(self, argument, from_tty):
        for line in lines_for(argument.strip() or "agenda"):
            gdb.write(line + "\n")


AgendaTree()
if gdb.selected_inferior().pid != 0:
    for line in lines_for("agenda"):
        gdb.write(line + "\n")
