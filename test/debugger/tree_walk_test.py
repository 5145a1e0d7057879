# The tree walker, tree_walk.py, on made-up trees, with no debugger: what it draws of a tree it is
# given node by node, and what it refuses. Run as python3 test/debugger/tree_walk_test.py.

import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tree_walk import CLASSES, MAX_NODES, NotATree, label, sketch, walk  # noqa: E402


class Tree:
    """A made-up tree: node addresses are numbers, 0 is no node; each node is
    (left, right, colour, date, description)."""

    def __init__(self, nodes):
        self.nodes = nodes

    def read(self, at):
        return self.nodes[at]


def address(link):
    return link


def fenced(*lines):
    return ["```mermaid", "flowchart TD"] + ["    " + line for line in lines] + \
        ["    " + line for line in CLASSES] + ["```"]


class WalkTest(unittest.TestCase):
    def test_three_nodes_drawn_level_by_level_and_named_in_key_order(self):
        tree = Tree({
            2: (1, 3, "black", "2013/5/13", "Esercizio STL multimap"),
            1: (0, 0, "red", "2013/5/13", "Esercizio STL vector"),
            3: (0, 0, "red", "2013/6/6", "Ultima lezione"),
        })
        self.assertEqual(walk(2, 1, address, tree.read), fenced(
            'begin(["begin()"]):::beginning -.-> node1',
            'node2["2013/5/13<br/>Esercizio STL multimap"]:::black',
            'node2 -- left --> node1["2013/5/13<br/>Esercizio STL vector"]:::red',
            'node2 -- right --> node3["2013/6/6<br/>Ultima lezione"]:::red',
            "node1 --> nil1[NIL]:::nil",
            "node1 --> nil2[NIL]:::nil",
            "node3 --> nil3[NIL]:::nil",
            "node3 --> nil4[NIL]:::nil",
        ))

    def test_an_empty_tree_has_begin_at_end(self):
        self.assertEqual(walk(0, None, address, Tree({}).read),
                         fenced('begin(["begin() = end()"]):::beginning'))

    def test_a_lopsided_tree_keeps_its_sides(self):
        tree = Tree({
            5: (0, 7, "black", "2013/1/1", "a"),
            7: (0, 0, "red", "2013/1/2", "b"),
        })
        lines = walk(5, 5, address, tree.read)
        self.assertIn("    node1 --> nil1[NIL]:::nil", lines)
        self.assertIn('    node1 -- right --> node2["2013/1/2<br/>b"]:::red', lines)

    def test_a_node_reached_twice_is_no_tree(self):
        tree = Tree({1: (2, 0, "black", "d", "x"), 2: (1, 0, "red", "d", "y")})
        with self.assertRaisesRegex(NotATree, "reached twice"):
            walk(1, 2, address, tree.read)

    def test_a_begin_outside_the_tree_is_refused(self):
        tree = Tree({1: (0, 0, "black", "d", "x")})
        with self.assertRaisesRegex(NotATree, "none of its nodes"):
            walk(1, 9, address, tree.read)

    def test_a_walk_stops_past_the_largest_tree(self):
        # A chain to the left, one node longer than the walker allows.
        count = MAX_NODES + 1
        nodes = {at: (at + 1 if at < count else 0, 0, "black", "d", "x")
                 for at in range(1, count + 1)}
        with self.assertRaisesRegex(NotATree, "more than"):
            walk(1, count, address, Tree(nodes).read)

    def test_the_sketch_puts_each_subtree_under_its_node_left_first(self):
        tree = Tree({
            2: (1, 3, "black", "2013/5/13", "b"),
            1: (0, 4, "red", "2013/5/12", "a"),
            4: (0, 0, "black", "2013/5/12", "a2"),
            3: (0, 0, "red", "2013/6/6", "c"),
        })
        self.assertEqual(sketch(2, 1, address, tree.read), [
            "node3 2013/5/13 b (black)",
            "|-- left: node1 2013/5/12 a (red)",
            "|   |-- left: NIL",
            "|   `-- right: node2 2013/5/12 a2 (black)",
            "|       |-- left: NIL",
            "|       `-- right: NIL",
            "`-- right: node4 2013/6/6 c (red)",
            "    |-- left: NIL",
            "    `-- right: NIL",
            "begin() is node1",
        ])

    def test_the_sketch_of_an_empty_tree_says_so(self):
        self.assertEqual(sketch(0, None, address, Tree({}).read),
                         ["begin() is end(): the tree is empty"])

    def test_labels_escape_what_mermaid_reads(self):
        self.assertEqual(label('a#"<b>"\x01'), "a#35;#quot;#lt;b#gt;#quot; ")


if __name__ == "__main__":
    unittest.main(verbosity=2)
