# A text as a CMake list of its lines, and each line back as it was. A list would split a line at
# ";", nest at "[" and "]", and escape with "\\", so while a line is in a list each of these
# stands for a character that no doc, source or compiler message here holds.
#
# Reads: nothing. Gives:
#   agenda_lines(VAR TEXT)    TEXT's lines as a list, CR LF read as LF and a last newline
#                             dropped, each line kept as above
#   agenda_line(VAR LINE)     LINE, an element of such a list, as the text has it
#   agenda_lines_semicolon, agenda_lines_open, agenda_lines_close, agenda_lines_backslash
#                             the characters that stand for ";", "[", "]" and "\\"
include_guard(GLOBAL)

string(ASCII 1 agenda_lines_semicolon)
string(ASCII 2 agenda_lines_open)
string(ASCII 3 agenda_lines_close)
string(ASCII 4 agenda_lines_backslash)

function(agenda_lines var text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(REPLACE "\\" "${agenda_lines_backslash}" text "${text}")
    string(REPLACE ";" "${agenda_lines_semicolon}" text "${text}")
    string(REPLACE "[" "${agenda_lines_open}" text "${text}")
    string(REPLACE "]" "${agenda_lines_close}" text "${text}")
    # An empty line stays an element of its own: a list drops none of them.
    string(REPLACE "\n" ";" text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

function(agenda_line var line)
    string(REPLACE "${agenda_lines_semicolon}" ";" line "${line}")
    string(REPLACE "${agenda_lines_open}" "[" line "${line}")
    string(REPLACE "${agenda_lines_close}" "]" line "${line}")
    string(REPLACE "${agenda_lines_backslash}" "\\" line "${line}")
    set(${var} "${line}" PARENT_SCOPE)
endfunction()
