# Prints the red-black tree behind the local std::multimap<Data, Promemoria> `agenda`, as libc++
# really lays it out, node by node. lldb's own formatter shows the entries in key order and nothing
# else; here the shape is the point: colour, which node hangs left or right of which, and what
# begin() points at. Nothing in the inferior is called or changed, only memory is read. lldb sets
# the breakpoint at the lookup by its text:
#
#   lldb --batch -o 'breakpoint set -p agenda.find -f agenda.cpp' -o run \
#        -o 'command script import test/debugger/tree_lldb.py' ./agenda
#
# Importing the module prints the tree once when a process is stopped, and leaves the command
# `agenda-tree [VARIABLE]` behind for later stops. What it prints is a Mermaid flowchart between
# its fences, to paste into a Markdown file as it stands, then the same tree drawn for the
# terminal, line for line what tree_gdb.py
# prints for the same tree under libstdc++: both walk through tree_walk.py, beside them. When the
# variable is not a libc++ multimap laid out as this walker knows (libc++ 14 to 19), the output is
# the single line "tree: not libc++ (...)" instead.

import os
import sys

import lldb

# tree_walk.py is found beside this file, and leaves no compiled copy in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tree_walk import NotATree, sketch, walk  # noqa: E402


def member(value, *names):
    """The member of value named by the first of names it has: releases of libc++ rename them."""
    for name in names:
        child = value.GetChildMemberWithName(name)
        if child.IsValid():
            return child
    raise NotATree("not libc++ (no member %s in %s)" % (" or ".join(names), value.GetTypeName()))


# How lldb's libc++ string summary escapes a character, undone.
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "0": "\0", "a": "\a",
           "b": "\b", "f": "\f", "v": "\v", "e": "\x1b"}
HEX = "0123456789abcdefABCDEF"


def unquote(summary):
    if summary is None or len(summary) < 2 or summary[0] != '"' or summary[-1] != '"':
        raise NotATree("not libc++ (a std::string summarised as %r: are lldb's formatters off?)"
                       % summary)
    text, out, at = summary[1:-1], [], 0
    while at < len(text):
        if text[at] != "\\" or at + 1 == len(text):
            out.append(text[at])
            at += 1
        elif text[at + 1] == "x" and all(ch in HEX for ch in text[at + 2:at + 4]):
            out.append(chr(int(text[at + 2:at + 4], 16)))
            at += 4
        else:
            out.append(ESCAPES.get(text[at + 1], text[at + 1]))
            at += 2
    return "".join(out)


def number(value, signed=False):
    error = lldb.SBError()
    result = value.GetValueAsSigned(error) if signed else value.GetValueAsUnsigned(error)
    if error.Fail():
        raise NotATree("unreadable memory (cannot read %s: %s)" % (value.GetName(),
                                                                    error.GetCString()))
    return result


def node_pointer_type(target, tree, link):
    # The node type is named after the tree's own value type and the void pointer its links are
    # built on, so a different key or value type would still be walked with the right layout.
    value_type = tree.GetType().GetCanonicalType().GetTemplateArgumentType(0)
    void_pointer = link.GetType().GetCanonicalType().GetPointeeType().GetTemplateArgumentType(0)
    if not value_type.IsValid() or not void_pointer.IsValid():
        raise NotATree("not libc++ (unexpected type %s)" % tree.GetTypeName())
    # In the namespace of the value type, libc++'s versioned one (std::__1::, as a rule).
    namespace = value_type.GetName().split("__value_type<")[0]
    name = "%s__tree_node<%s, %s>" % (namespace, value_type.GetName(), void_pointer.GetName())
    node = target.FindFirstType(name)
    if not node.IsValid():
        raise NotATree("not libc++ (no type %s in the debug information)" % name)
    return node.GetPointerType()


def lines_for(debugger, name):
    target = debugger.GetSelectedTarget()
    process = target.GetProcess()
    if not process.IsValid() or process.GetState() != lldb.eStateStopped:
        return ["tree: no stopped process"]
    agenda = process.GetSelectedThread().GetSelectedFrame().FindVariable(name)
    if not agenda.IsValid():
        return ["tree: no variable %s here" % name]
    try:
        # The raw value, not the synthetic children lldb's formatter makes of it.
        tree = member(agenda.GetNonSyntheticValue(), "__tree_")
        end_node = member(member(tree, "__pair1_"), "__value_")
        root = member(end_node, "__left_")
        begin = member(tree, "__begin_node_")
        node_type = node_pointer_type(target, tree, root)
        # A constructed tree's begin node is never null: even an empty one points at the end node.
        # A null one means the multimap is not built yet (a stop before its declaration ran).
        if number(begin) == 0:
            return ["tree: not a tree (begin node is null: not constructed yet?)"]

        def read(pointer):
            node = pointer.Cast(node_type).Dereference()
            # libc++ 19 named the pair __cc_, earlier releases __cc.
            pair = member(member(node, "__value_"), "__cc_", "__cc")
            key = member(pair, "first")
            date = "/".join(str(number(member(key, field), True))
                            for field in ("anno", "mese", "giorno"))
            # lldb's libc++ string summary comes quoted and escaped.
            text = unquote(member(member(pair, "second"), "descrizione").GetSummary())
            colour = "black" if number(member(node, "__is_black_")) else "red"
            return member(node, "__left_"), member(node, "__right_"), colour, date, text

        # An empty tree's begin node is the end node itself, which is end().
        at_end = number(begin) == end_node.GetLoadAddress()
        leftmost = None if at_end else begin
        return walk(root, leftmost, number, read) + sketch(root, leftmost, number, read)
    except NotATree as reason:
        return ["tree: %s" % reason]


def agenda_tree(debugger, command, result, internal_dict):
    """Print the red-black tree of a std::multimap<Data, Promemoria>: agenda-tree [VARIABLE]."""
    for line in lines_for(debugger, command.strip() or "agenda"):
        result.AppendMessage(line)


def __lldb_init_module(debugger, internal_dict):
    debugger.HandleCommand("command script add -f %s.agenda_tree agenda-tree" % __name__)
    process = debugger.GetSelectedTarget().GetProcess()
    if process.IsValid() and process.GetState() == lldb.eStateStopped:
        debugger.HandleCommand("agenda-tree")
