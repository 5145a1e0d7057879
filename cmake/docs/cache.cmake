# The docs' records, kept in the build folder from one configure to the next. Reading the docs
# takes most of a configure, and a configure comes again after every change to src/agenda.cpp, the
# learner's edits among them, and whenever an option changes, as the test command's does; with
# the docs as they were, it reads the kept records back instead. The key is all that the records
# come from: the docs' names and contents, the engine's own files, and CMake's release. A change
# to any of them reads the docs again, and keeps the new records.
#
# Reads: the records, as docs.cmake keeps them (its global properties, and its lists of fields, of
# lists and of single kinds).
# Gives:
#   agenda_docs_cache_key(VAR ROOT FILES...)    VAR is the key of the docs FILES under ROOT
#   agenda_docs_cache_restore(PATH KEY FOUND)   FOUND is ON where PATH holds the records of KEY,
#                                               which are then set again; OFF, and none set,
#                                               otherwise
#   agenda_docs_cache_save(PATH KEY)            PATH holds the records as they are, under KEY
include_guard(GLOBAL)

set(agenda_docs_cache_engine "${CMAKE_CURRENT_LIST_DIR}")

function(agenda_docs_cache_key var root)
    file(GLOB engine "${agenda_docs_cache_engine}/*.cmake")
    list(SORT engine)
    list(APPEND engine "${agenda_docs_cache_engine}/../lines.cmake")
    set(sums "CMake ${CMAKE_VERSION}\n")
    foreach(file IN LISTS engine)
        file(SHA256 "${file}" sum)
        string(APPEND sums "${sum}\n")
    endforeach()
    foreach(doc IN LISTS ARGN)
        file(SHA256 "${root}/${doc}" sum)
        string(APPEND sums "${doc} ${sum}\n")
    endforeach()
    string(SHA256 key "${sums}")
    set(${var} ${key} PARENT_SCOPE)
endfunction()

function(agenda_docs_cache_restore path key found_var)
    set(${found_var} OFF PARENT_SCOPE)
    if(NOT EXISTS "${path}")
        return()
    endif()
    file(STRINGS "${path}" first LIMIT_COUNT 1)
    if(first STREQUAL "# ${key}")
        include("${path}")
        set(${found_var} ON PARENT_SCOPE)
    endif()
endfunction()

# agenda_docs_cache_keep(NAME): the line that sets the global property NAME as it is now, if it is
# set, added to `chunk`. A bracket argument takes the value as it stands, whatever it holds, and
# leaves out the line end just after its opening; its closing bracket is made long enough that
# the value holds none. The chunk goes to the file a record at a time (agenda_docs_cache_flush):
# a variable is copied whole at each change, and all the records together are most of a megabyte.
macro(agenda_docs_cache_keep name)
    get_property(agenda_set GLOBAL PROPERTY ${name} SET)
    if(agenda_set)
        get_property(agenda_value GLOBAL PROPERTY ${name})
        set(agenda_equals "=")
        string(LENGTH "${agenda_value}" agenda_length)
        while(TRUE)
            string(FIND "${agenda_value}]${agenda_equals}]" "]${agenda_equals}]" agenda_at)
            if(agenda_at EQUAL agenda_length)
                break()
            endif()
            string(APPEND agenda_equals "=")
        endwhile()
        string(APPEND chunk "set_property(GLOBAL PROPERTY ${name} [${agenda_equals}[\n"
               "${agenda_value}]${agenda_equals}])\n")
    endif()
endmacro()

# agenda_docs_cache_flush(PATH): the chunk added to PATH, and emptied.
macro(agenda_docs_cache_flush path)
    file(APPEND "${path}" "${chunk}")
    set(chunk "")
endmacro()

function(agenda_docs_cache_save path key)
    # Written beside, and moved in place once whole, so that a configure cut short leaves no
    # records that look kept.
    set(writing "${path}.new")
    file(WRITE "${writing}" "# ${key}\n")
    set(chunk "")
    foreach(list IN ITEMS files blocks spans ${agenda_docs_lists})
        agenda_docs_cache_keep(agenda_docs_${list})
    endforeach()
    foreach(kind IN LISTS agenda_docs_single_kinds)
        agenda_docs_cache_keep(agenda_docs_only_${kind})
    endforeach()
    agenda_docs_cache_flush("${writing}")
    get_property(blocks GLOBAL PROPERTY agenda_docs_blocks)
    set(programs "")
    foreach(id IN LISTS blocks)
        foreach(field IN LISTS agenda_docs_block_fields)
            agenda_docs_cache_keep(agenda_docs_block_${id}_${field})
        endforeach()
        agenda_docs_cache_flush("${writing}")
        get_property(names GLOBAL PROPERTY agenda_docs_block_${id}_names)
        list(APPEND programs ${names})
    endforeach()
    list(REMOVE_DUPLICATES programs)
    foreach(name IN LISTS programs)
        foreach(field IN LISTS agenda_docs_program_fields)
            agenda_docs_cache_keep(agenda_docs_program_${name}_${field})
        endforeach()
    endforeach()
    agenda_docs_cache_flush("${writing}")
    get_property(spans GLOBAL PROPERTY agenda_docs_spans)
    set(count 0)
    foreach(id IN LISTS spans)
        foreach(field IN ITEMS where text)
            agenda_docs_cache_keep(agenda_docs_span_${id}_${field})
        endforeach()
        math(EXPR count "${count} + 1")
        if(count EQUAL 100)
            agenda_docs_cache_flush("${writing}")
            set(count 0)
        endif()
    endforeach()
    agenda_docs_cache_flush("${writing}")
    file(RENAME "${writing}" "${path}")
endfunction()
