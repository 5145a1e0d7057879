# Holds compile_check.cmake itself to its rules, on made-up compiles, so that a block of the docs
# that leaves out a compiler's headline, cuts a line short or puts its lines out of order fails
# the check, whatever the docs show today:
#
#   cmake -DTEST=<name> -DCHECK_SCRIPT=<compile_check.cmake> -P words_check.cmake
#
# Each case is what a compiler printed, the block of the docs, and what the check must do: pass,
# fail saying a piece of text, or skip.
include(${CMAKE_CURRENT_LIST_DIR}/../lib/checks.cmake)

require(TEST CHECK_SCRIPT)
set(CHECK words)

set(folder "${CMAKE_CURRENT_BINARY_DIR}/${TEST}")
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}")
set(source "${folder}/x.cpp")

# g++ on an error inside the library: the place of the program's line, where g++ names it, comes
# before the error; the quotes are typographic, as in a UTF-8 locale.
set(gnu_library [=[
In file included from /usr/include/c++/12/map:60,
                 from /home/a/build/CMakeFiles/experiment_headers.dir/cmake_pch.hxx:5,
                 from <command-line>:
/usr/include/c++/12/bits/stl_function.h: In instantiation of ‘bool std::less<G>::operator()’:
/usr/include/c++/12/bits/stl_tree.h:2148:32:   required from ‘void std::_Rb_tree<G>::f()’
docs/x.md:63:18:   required from here
/usr/include/c++/12/bits/stl_function.h:408:20: error: no match for ‘operator<’ (operand types are ‘const G’ and ‘const G’)
docs/x.md:54:10: note: candidate: ‘bool G::operator<(const G&)’ (near match)
]=])
# clang with warnings as errors, as in CI: the warning made an error is not the headline.
set(clang_werror [=[
docs/x.md:5:13: error: empty parentheses interpreted as a function declaration [-Werror,-Wvexing-parse]
docs/x.md:6:12: error: base of member reference is a function; perhaps you meant to call it with no arguments?
]=])
# clang on an error inside the library: the note after it that names the program's line.
set(clang_library [=[
/usr/include/c++/12/bits/stl_function.h:408:20: error: invalid operands to binary expression ('const G' and 'const G')
      { return __x < __y; }
/usr/include/c++/12/bits/stl_tree.h:2148:10: note: in instantiation of member function 'std::less<G>::operator()' requested here
docs/x.md:63:12: note: in instantiation of function template specialization 'std::multimap<G, int>::insert<std::pair<G, int>>' requested here
/usr/include/c++/12/bits/stl_tree.h:762:2: error: static_assert failed "comparison object must be invocable"
]=])

# g++ on the same error, the program built in a folder whose path holds a space and "(1)", as a
# second download's folder does: its place is left out whole.
set(gnu_spaced_library [=[
In file included from /usr/include/c++/12/map:60,
/usr/include/c++/12/bits/stl_function.h: In instantiation of ‘bool std::less<G>::operator()’:
/usr/include/c++/12/bits/stl_tree.h:2148:32:   required from ‘void std::_Rb_tree<G>::f()’
/home/a/C# progetti (1)/agènda à/docs/x.md:63:18:   required from here
/usr/include/c++/12/bits/stl_function.h:408:20: error: no match for ‘operator<’ (operand types are ‘const G’ and ‘const G’)
]=])

# The docs' blocks the cases hold them to.
set(gnu_headline [=[
required from here
error: no match for 'operator<' (operand types are 'const G' and 'const G')
]=])
set(gnu_no_place_line [=[
error: no match for 'operator<' (operand types are 'const G' and 'const G')
]=])
set(gnu_cut_short [=[
required from here
error: no match for 'operator<'
]=])
set(gnu_out_of_order [=[
error: no match for 'operator<' (operand types are 'const G' and 'const G')
required from here
]=])
set(gnu_and_a_note [=[
required from here
error: no match for 'operator<' (operand types are 'const G' and 'const G')
note: candidate: 'bool G::operator<(const G&)' (near match)
]=])
set(clang_past_werror [=[
error: base of member reference is a function; perhaps you meant to call it with no arguments?
]=])
set(clang_werror_only [=[
error: empty parentheses interpreted as a function declaration [-Werror,-Wvexing-parse]
]=])
set(clang_headline [=[
error: invalid operands to binary expression ('const G' and 'const G')
note: in instantiation of function template specialization 'std::multimap<G, int>::insert<std::pair<G, int>>' requested here
]=])
set(clang_no_note [=[
error: invalid operands to binary expression ('const G' and 'const G')
]=])

# Each case: the compiler (CMake's id) and its version, what it printed and the docs' block (the
# names of the variables above), and "pass", "skip" or the piece of text the failure must say.
set(cases
    "GNU 12.2.0 gnu_library gnu_headline pass"
    "GNU 12.2.0 gnu_spaced_library gnu_headline pass"
    "GNU 12.2.0 gnu_library gnu_no_place_line leave out its headline's line"
    "GNU 12.2.0 gnu_library gnu_cut_short which is no whole line"
    "GNU 12.2.0 gnu_library gnu_out_of_order which is no whole line"
    "GNU 12.2.0 gnu_library gnu_and_a_note pass"
    "GNU 13.1.0 gnu_library gnu_cut_short skip"
    "Clang 14.0.6 clang_werror clang_past_werror pass"
    "Clang 14.0.6 clang_werror clang_werror_only leave out its headline's line"
    "Clang 14.0.6 clang_library clang_headline pass"
    "Clang 14.0.6 clang_library clang_no_note leave out its headline's line")

# The docs' places, as the build names them: relative, and in a folder whose path holds a space.
set(docs "docs/x.md\\;/home/a/C# progetti (1)/agènda à/docs/x.md")
foreach(case IN LISTS cases)
    string(REGEX MATCH "^([A-Za-z]+) ([0-9.]+) ([a-z_]+) ([a-z_]+) (.+)$" fields "${case}")
    set(compiler "${CMAKE_MATCH_1}")
    set(version "${CMAKE_MATCH_2}")
    set(output "${CMAKE_MATCH_3}")
    set(name "${CMAKE_MATCH_4}")
    set(wanted "${CMAKE_MATCH_5}")
    file(WRITE "${folder}/${name}.o.compile" "1\n${${output}}")
    file(WRITE "${folder}/${name}.says" "${${name}}")
    if(compiler STREQUAL "GNU")
        set(words_of g++)
    else()
        set(words_of clang)
    endif()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -DTEST=${TEST}.${name} -DWHERE=docs/x.md:60 -DSOURCE=${source}
                "-DDOCS=${docs}" -DOBJECT=${folder}/${name}.o -DSAYS=docs/x.md:70
                -DWORDS=${folder}/${name}.says -DWORDS_OF=${words_of} -DCOMPILER=${compiler}
                -DVERSION=${version} -DGCC_VERSION=12 -DCLANG_VERSION=14 -P "${CHECK_SCRIPT}"
        WORKING_DIRECTORY "${folder}" RESULT_VARIABLE result OUTPUT_VARIABLE said
        ERROR_VARIABLE said)
    if(said MATCHES "${agenda_skip_pattern}")
        set(skipped ON)
    else()
        set(skipped OFF)
    endif()
    if(wanted STREQUAL "pass")
        if(NOT result EQUAL 0 OR skipped)
            fail("${case}: the check should pass, but it said:\n${said}")
        endif()
    elseif(wanted STREQUAL "skip")
        if(NOT skipped)
            fail("${case}: the check should skip, but it said:\n${said}")
        endif()
    else()
        string(REGEX REPLACE "[ \n]+" " " flat "${said}")
        string(FIND "${flat}" "${wanted}" at)
        if(result EQUAL 0 OR at EQUAL -1)
            fail("${case}: the check should fail saying \"${wanted}\", but it said:\n${said}")
        endif()
    endif()
endforeach()
report("the compile errors' check, on made-up compiles")
