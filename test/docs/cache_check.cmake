# Holds the docs' kept records (cmake/docs/cache.cmake) to their promise: records kept and taken
# back are the records that were kept, and a change to a doc reads the docs again.
#
#   cmake -DTEST=<name> -DDOCS_SCRIPT=<docs.cmake> -DRECORDS=<records> -P cache_check.cmake
#
# The script reads no doc. It takes back, in turn:
#   made-up records, a block whose fields hold what a bracket argument must carry whole, kept in
#       made_up.cmake and then unset, so that only the file can set them again: refused under
#       another key, taken back under theirs, and kept again the same, byte for byte;
#   RECORDS, those that the configure kept of the real docs: taken back and kept again the same.
# Then the key of two made-up docs changes with either.
include(${CMAKE_CURRENT_LIST_DIR}/../lib/checks.cmake)

require(TEST DOCS_SCRIPT RECORDS)
set(CHECK cache)
include(${DOCS_SCRIPT})

# again(KEPT KEY): the records now set, kept again under KEY, are the file KEPT, byte for byte.
function(again kept key)
    get_filename_component(name "${kept}" NAME_WE)
    set(copy "${CMAKE_CURRENT_BINARY_DIR}/${name}.again.cmake")
    agenda_docs_cache_save("${copy}" ${key})
    file(SHA256 "${kept}" before)
    file(SHA256 "${copy}" after)
    if(NOT before STREQUAL after)
        fail("the records of ${kept}, taken back and kept again, differ: compare it with ${copy}")
    endif()
endfunction()

set(key 0123456789abcdef)
set(made_up 1000000)
# What a record may hold: the closing brackets of bracket arguments, a line end first and last,
# the semicolons of a list, backslashes and what reads as a variable.
set(dollar "$")
set(tricky_text "\n]=] and ]==]; a\\b ${dollar}{x} [[x]]\n]")
set(tricky_where "x.md:1]=")
set(block agenda_docs_block_${made_up})
set(made_up_file "${CMAKE_CURRENT_BINARY_DIR}/made_up.cmake")

set_property(GLOBAL PROPERTY agenda_docs_blocks ${made_up})
set_property(GLOBAL PROPERTY ${block}_where "${tricky_where}")
set_property(GLOBAL PROPERTY ${block}_text "${tricky_text}")
set_property(GLOBAL PROPERTY ${block}_shown "")
agenda_docs_cache_save("${made_up_file}" ${key})
foreach(name IN ITEMS agenda_docs_blocks ${block}_where ${block}_text ${block}_shown)
    set_property(GLOBAL PROPERTY ${name})
endforeach()

agenda_docs_cache_restore("${made_up_file}" 0000 found)
expect("kept records taken back under another key" "${found}" OFF)
get_property(blocks_set GLOBAL PROPERTY agenda_docs_blocks SET)
expect("the blocks after a refused restore, set" "${blocks_set}" 0)
agenda_docs_cache_restore("${made_up_file}" ${key} found)
expect("kept records taken back under their key" "${found}" ON)
agenda_docs_get(where ${made_up} where)
agenda_docs_get(text ${made_up} text)
expect("the made-up block's where, taken back" "${where}" "${tricky_where}")
expect("the made-up block's text, taken back" "${text}" "${tricky_text}")
get_property(shown_set GLOBAL PROPERTY ${block}_shown SET)
get_property(fence_set GLOBAL PROPERTY ${block}_fence SET)
expect("the made-up block's empty field, taken back as set" "${shown_set}" 1)
expect("the made-up block's field never set, taken back" "${fence_set}" 0)
again("${made_up_file}" ${key})

# The configure's own records, under the key their first line holds.
if(NOT EXISTS "${RECORDS}")
    fail("the configure kept no records in ${RECORDS}")
endif()
file(STRINGS "${RECORDS}" first LIMIT_COUNT 1)
string(REGEX REPLACE "^# " "" records_key "${first}")
agenda_docs_cache_restore("${RECORDS}" "${records_key}" found)
expect("the configure's records taken back under their key" "${found}" ON)
agenda_docs_get(first_where 0 where)
if(NOT first_where MATCHES "^README\\.md:[0-9]+$")
    fail("the configure's records hold no block 0 of README.md, but \"${first_where}\"")
endif()
again("${RECORDS}" "${records_key}")

# The key of two docs, before and after a change to either.
file(MAKE_DIRECTORY docs)
file(WRITE docs/a.md "# A\n")
file(WRITE docs/b.md "# B\n")
agenda_docs_cache_key(before "${CMAKE_CURRENT_BINARY_DIR}" docs/a.md docs/b.md)
agenda_docs_cache_key(same "${CMAKE_CURRENT_BINARY_DIR}" docs/a.md docs/b.md)
expect("the key of the same docs" "${same}" "${before}")
file(WRITE docs/b.md "# B.\n")
agenda_docs_cache_key(after "${CMAKE_CURRENT_BINARY_DIR}" docs/a.md docs/b.md)
if(after STREQUAL before)
    fail("changing docs/b.md leaves the docs' key as it was")
endif()
agenda_docs_cache_key(fewer "${CMAKE_CURRENT_BINARY_DIR}" docs/a.md)
if(fewer STREQUAL after)
    fail("the key of one doc is that of two")
endif()
report("the docs' kept records, taken back")
