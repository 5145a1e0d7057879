# Prints the red-black tree behind the local std::multimap<Data, Promemoria> `agenda`, as libc++
# really lays it out, node by node. lldb's own formatter shows the entries in key order and nothing
# else; here the shape is the point: colour, which node hangs left or right of which, and what
# begin() points at. Nothing in the inferior is called or changed, only memory is read.
#
#   lldb --batch -o 'breakpoint set -f agenda.cpp -l 40' -o run \
#        -o 'command script import tree_lldb.py' ./agenda
#
# Importing the module prints the tree once when a process is stopped, and leaves the command
# `agenda-tree [VARIABLE]` behind for later stops. The output sits between the lines "tree:" and
# "end of tree", and is line for line what tree_gdb.py prints for the same tree under libstdc++.
# When the variable is not a libc++ multimap the output is the single line
# "tree: not libc++ (...)" instead.

import lldb

# A tree larger than this is surely a stale or uninitialised one: stop walking rather than loop.
MAX_NODES = 10000


class NotTheLayout(Exception):
    """The variable is not laid out as the libc++ tree this walk expects."""


class Unreadable(Exception):
    """A link leads to memory the process does not have."""


def member(value, name):
    child = value.GetChildMemberWithName(name)
    if not child.IsValid():
        raise NotTheLayout("no member %s in %s" % (name, value.GetTypeName()))
    return child


def number(value, signed=False):
    error = lldb.SBError()
    result = value.GetValueAsSigned(error) if signed else value.GetValueAsUnsigned(error)
    if error.Fail():
        raise Unreadable("cannot read %s: %s" % (value.GetName(), error.GetCString()))
    return result


def node_pointer_type(target, tree, link):
    # The node type is named after the tree's own value type and the void pointer its links are
    # built on, so a different key or value type would still be walked with the right layout.
    value_type = tree.GetType().GetCanonicalType().GetTemplateArgumentType(0)
    base = link.GetType().GetCanonicalType().GetPointeeType()
    void_pointer = base.GetTemplateArgumentType(0)
    if not value_type.IsValid() or not void_pointer.IsValid():
        raise NotTheLayout("unexpected type %s" % tree.GetTypeName())
    name = "std::__1::__tree_node<%s, %s>" % (value_type.GetName(), void_pointer.GetName())
    node = target.FindFirstType(name)
    if not node.IsValid():
        raise NotTheLayout("no type %s in the debug information" % name)
    return node.GetPointerType()


def entry(pointer, node_type):
    node = pointer.Cast(node_type).Dereference()
    pair = member(member(node, "__value_"), "__cc")
    first = member(pair, "first")
    second = member(pair, "second")
    date = "%d/%d/%d" % (
        number(member(first, "anno"), True),
        number(member(first, "mese"), True),
        number(member(first, "giorno"), True),
    )
    # lldb's libc++ string summary is already quoted and escaped; tree_gdb.py escapes its raw bytes
    # the same way.
    text = member(second, "descrizione").GetSummary()
    if text is None:
        raise NotTheLayout("no summary for std::string (are lldb's formatters off?)")
    return date, text


def walk(debugger, name):
    target = debugger.GetSelectedTarget()
    process = target.GetProcess()
    if not process.IsValid() or process.GetState() != lldb.eStateStopped:
        return ["tree: no stopped process"]
    frame = process.GetSelectedThread().GetSelectedFrame()
    agenda = frame.FindVariable(name)
    if not agenda.IsValid():
        return ["tree: no variable %s here" % name]
    try:
        # The raw value, not the synthetic children lldb's formatter makes of it.
        tree = member(agenda.GetNonSyntheticValue(), "__tree_")
        end_node = member(member(tree, "__pair1_"), "__value_")
        end_address = end_node.GetLoadAddress()
        root = member(end_node, "__left_")
        begin = member(tree, "__begin_node_")
        node_type = node_pointer_type(target, tree, root)
        # A constructed tree's begin node is never null: even an empty one points at the end node.
        # A null one means the multimap is not built yet (a stop before its declaration ran).
        if number(begin) == 0:
            return ["tree: not a tree (begin node is null: not constructed yet?)"]

        names = {}
        lines = []
        seen = set()

        def name_of(pointer):
            address = number(pointer)
            if address == 0:
                return "-"
            if address not in names:
                names[address] = entry(pointer, node_type)[1]
            return names[address]

        # In-order without recursion, so a deep (broken) tree cannot exhaust Python's stack.
        stack = []
        current = root
        while stack or number(current) != 0:
            while number(current) != 0:
                address = number(current)
                if address in seen:
                    return ["tree: not a tree (node 0x%x reached twice)" % address]
                if len(seen) >= MAX_NODES:
                    return ["tree: not a tree (more than %d nodes)" % MAX_NODES]
                seen.add(address)
                stack.append(current)
                current = member(current.Cast(node_type).Dereference(), "__left_")
            current = stack.pop()
            node = current.Cast(node_type).Dereference()
            date, text = entry(current, node_type)
            names[number(current)] = text
            color = "black" if number(member(node, "__is_black_")) else "red"
            lines.append(
                "node %s %s %s left=%s right=%s"
                % (
                    date,
                    text,
                    color,
                    name_of(member(node, "__left_")),
                    name_of(member(node, "__right_")),
                )
            )
            current = member(node, "__right_")

        lines.append("root %s" % name_of(root))
        # An empty tree's begin node is the end node itself, which is end().
        lines.append("begin %s" % ("-" if number(begin) == end_address else name_of(begin)))
        return ["tree:"] + lines + ["end of tree"]
    except NotTheLayout as reason:
        return ["tree: not libc++ (%s)" % reason]
    except Unreadable as reason:
        return ["tree: unreadable memory (%s)" % reason]


def agenda_tree(debugger, command, result, internal_dict):
    """Print the red-black tree of a std::multimap<Data, Promemoria>: agenda-tree [VARIABLE]."""
    for line in walk(debugger, command.strip() or "agenda"):
        result.AppendMessage(line)


def __lldb_init_module(debugger, internal_dict):
    debugger.HandleCommand("command script add -f %s.agenda_tree agenda-tree" % __name__)
    process = debugger.GetSelectedTarget().GetProcess()
    if process.IsValid() and process.GetState() == lldb.eStateStopped:
        debugger.HandleCommand("agenda-tree")
