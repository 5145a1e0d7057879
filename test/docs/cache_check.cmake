# Holds the docs' kept records (cmake/docs/cache.cmake) to their promise: a configure that takes
# them back has the records that reading the docs gives, and a change to a doc reads the docs
# again. Each step is a process of its own, since a process that has read the docs holds their
# records already:
#
#   cmake -DTEST=<name> -DDOCS_SCRIPT=<docs.cmake> -P cache_check.cmake
#
# keep      reads the docs, adds a made-up block whose fields hold what a bracket argument must
#           carry whole, and keeps the records in kept.cmake
# restore   takes kept.cmake back, under its key but not under another, keeps what it got in
#           again.cmake, and reads the made-up block's fields back
# and then: again.cmake is kept.cmake, byte for byte; and the key of two docs changes with either.
include(${CMAKE_CURRENT_LIST_DIR}/../lib/checks.cmake)

require(TEST DOCS_SCRIPT)
set(CHECK cache)
include(${DOCS_SCRIPT})

set(key 0123456789abcdef)
set(made_up 1000000)
# What a record may hold: the closing brackets of bracket arguments, a line end first and last,
# the semicolons of a list, backslashes and what reads as a variable.
set(dollar "$")
set(tricky_text "\n]=] and ]==]; a\\b ${dollar}{x} [[x]]\n]")
set(tricky_where "x.md:1]=")

if(STEP STREQUAL "keep")
    agenda_docs_load()
    set_property(GLOBAL APPEND PROPERTY agenda_docs_blocks ${made_up})
    set_property(GLOBAL PROPERTY agenda_docs_block_${made_up}_where "${tricky_where}")
    set_property(GLOBAL PROPERTY agenda_docs_block_${made_up}_text "${tricky_text}")
    set_property(GLOBAL PROPERTY agenda_docs_block_${made_up}_shown "")
    agenda_docs_cache_save(kept.cmake ${key})
    return()
elseif(STEP STREQUAL "restore")
    agenda_docs_cache_restore(kept.cmake 0000 found)
    expect("kept records taken back under another key" "${found}" OFF)
    get_property(blocks GLOBAL PROPERTY agenda_docs_blocks)
    expect("the blocks after a refused restore" "${blocks}" "")
    agenda_docs_cache_restore(kept.cmake ${key} found)
    expect("kept records taken back under their key" "${found}" ON)
    agenda_docs_cache_save(again.cmake ${key})
    agenda_docs_get(where ${made_up} where)
    agenda_docs_get(text ${made_up} text)
    expect("the made-up block's where, taken back" "${where}" "${tricky_where}")
    expect("the made-up block's text, taken back" "${text}" "${tricky_text}")
    get_property(shown_set GLOBAL PROPERTY agenda_docs_block_${made_up}_shown SET)
    get_property(fence_set GLOBAL PROPERTY agenda_docs_block_${made_up}_fence SET)
    expect("the made-up block's empty field, taken back as set" "${shown_set}" 1)
    expect("the made-up block's field never set, taken back" "${fence_set}" 0)
    return()
endif()

# step(NAME): the step NAME, in a process of its own.
function(step name)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DTEST=${TEST} -DSTEP=${name}
                            -DDOCS_SCRIPT=${DOCS_SCRIPT} -P "${CMAKE_CURRENT_LIST_FILE}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(NOT result EQUAL 0)
        fail("the step ${name} failed (${result}):\n${said}")
    endif()
endfunction()

file(REMOVE kept.cmake again.cmake)
step(keep)
step(restore)
file(SHA256 kept.cmake kept)
file(SHA256 again.cmake again)
if(NOT kept STREQUAL again)
    fail("the records taken back and kept again differ from those kept: compare "
         "${CMAKE_CURRENT_BINARY_DIR}/kept.cmake and again.cmake")
endif()
file(READ kept.cmake text)
if(NOT text MATCHES "agenda_docs_block_0_where")
    fail("kept.cmake holds no record of the docs' first block")
endif()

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
