# Holds the reader of a change shown as a diff (agenda_diff_apply() of
# cmake/experiments/source.cmake) to its rules, on made-up diffs of a made-up file, whatever the
# docs show today: hunks apply in order, each where the file holds its kept and taken lines, and
# a line the file does not hold is named by its place in the doc.
#
#   cmake -DTEST=<name> -DSOURCE_SCRIPT=<source.cmake> -P diff_check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../lib/checks.cmake)

require(TEST SOURCE_SCRIPT)
set(CHECK diff)
include(${SOURCE_SCRIPT})

# The made-up file: a line repeated ("x = 0;"), a blank line, and what a list would split on.
set(file [=[
int f() {
    int x = 0;
    return x;
}
int g() {
    int x = 0;

    return x + a[1];
}
]=])

# apply(CASE DIFF WANTED GONE): DIFF, as a block whose first line is line 10 of x.md, makes the file
# WANTED, or fails naming GONE.
function(apply case diff wanted gone)
    agenda_diff_apply("${file}" 0 "${diff}" x.md 10 made.cpp made cursor got_gone)
    expect("${case}: the line named as missing" "${got_gone}" "${gone}")
    expect("${case}: the file made" "${made}" "${wanted}")
endfunction()

# Two hunks, in order; the second's first kept line also stands in f(), before where the first
# ended, and the run that holds all of its lines is g()'s. Put lines sit between #lines that name
# the doc's lines and then the made file's.
apply("two hunks" [=[
 int f() {
-    int x = 0;
+    int x = 1;
...
     int x = 0;

-    return x + a[1];
+    return -x;
+    // a[1]; gone
 }
]=] [=[
int f() {
#line 12 "x.md"
    int x = 1;
#line 5 "made.cpp"
    return x;
}
int g() {
    int x = 0;

#line 17 "x.md"
    return -x;
    // a[1]; gone
#line 14 "made.cpp"
}
]=] "")

# A blank line of the diff is a blank line kept, as after an editor takes its space off.
apply("a blank line" "     int x = 0;\n\n+    ++x;\n     return x + a[1];\n" [=[
int f() {
    int x = 0;
    return x;
}
int g() {
    int x = 0;

#line 12 "x.md"
    ++x;
#line 11 "made.cpp"
    return x + a[1];
}
]=] "")

# A kept line the file does not hold: named where the closest run stops, the file unchanged.
apply("a kept line missing" " int g() {\n     int x = 0;\n     return x;\n+    ++x;\n" "${file}"
      "x.md:12: `     return x;`")
# A taken line the file does not hold.
apply("a taken line missing" " int f() {\n-    int y = 0;\n+    int y = 1;\n" "${file}"
      "x.md:11: `-    int y = 0;`")
# Hunks out of order: the second's lines stand only before where the first ended.
apply("hunks out of order" " int g() {\n+// g\n...\n int f() {\n+// f\n" "${file}"
      "x.md:13: ` int f() {`")
# A line that stands only at the start of one: whole lines are compared, never pieces of them.
apply("a piece of a line" "-int x = 0;\n" "${file}" "x.md:10: `-int x = 0;`")

report("the diff reader")
