# The programs that the docs' changes make, built only when asked for: never by `all`, so that a
# learner who edits src/agenda.cpp by hand still builds and runs it with the run command, and the
# changes, which expect the file as it came, fail only the tests.
#
# Reads: the docs' records (cmake/docs/docs.cmake, loaded), src/agenda.cpp, agenda_gnu_like and the
# targets agenda_model, agenda_warnings and agenda_quick_build (cmake/compiler.cmake).
# Gives, from agenda_add_experiments(RUNTIME_DIR):
#   target experiment           every program that must compile, in one: RUNTIME_DIR/experiment,
#                               which `experiment NAME` runs as build/experiments/NAME.cpp
#   target experiment_<name>    for each program that must not compile, an object library of
#                               build/experiments/<name>.cpp, whose build fails with what the
#                               compiler says; where agenda_experiments(... records) is ON
#                               (Makefile and Ninja generators, g++ and clang) its compiles go
#                               through launcher.cmake, which keeps what the compiler says
#   target experiments          the program experiment, whose build ends with a line where
#                               src/agenda.cpp differs from the committed file
#   target experiment_compile_errors   where compiles are recorded, every compile error once
#                               more, in one object library, each compile's record beside its
#                               object, and the build going on where the environment says so
#   target experiments_all      the program experiment and every compile error, in one build
#                               that compiles them side by side (the test Build.experiments)
#   agenda_experiments(OUT WHAT [NAME])  built (the programs of target experiment),
#                               compile-errors, gone (the programs whose changes name a place that
#                               src/agenda.cpp no longer holds), gone NAME (which place, and where
#                               the docs name it), records (ON where compiles are recorded),
#                               targets (every target above that was made)
#
# The experiments are demos, built quickly rather than fast: unoptimised with g++ and clang, in one
# program, and with one precompiled header of what src/agenda.cpp includes.
include_guard(GLOBAL)

include(${CMAKE_CURRENT_LIST_DIR}/source.cmake)
set(agenda_experiments_dir "${CMAKE_CURRENT_LIST_DIR}")

function(agenda_experiments var what)
    if(what STREQUAL "gone" AND ARGC GREATER 2)
        get_property(value GLOBAL PROPERTY agenda_experiments_gone_${ARGV2})
    elseif(what MATCHES "^(built|compile-errors|gone|records|targets)$")
        get_property(value GLOBAL PROPERTY agenda_experiments_${what})
    else()
        message(FATAL_ERROR "agenda_experiments: nothing named \"${what}\"")
    endif()
    set(${var} "${value}" PARENT_SCOPE)
endfunction()

# agenda_experiment_headers(VAR): the includes of src/agenda.cpp, as a precompiled header takes
# them; none where the header cannot be shared (clang-tidy, which may be another release than the
# compiler, cannot read it).
function(agenda_experiment_headers var source)
    set(headers "")
    if(agenda_gnu_like AND NOT CMAKE_CXX_CLANG_TIDY)
        get_filename_component(folder "${source}" DIRECTORY)
        file(STRINGS "${source}" includes REGEX "^#include [<\"]")
        foreach(include IN LISTS includes)
            if(include MATCHES "^#include <([^>]+)>")
                list(APPEND headers "<${CMAKE_MATCH_1}>")
            elseif(include MATCHES "^#include \"([^\"]+)\"")
                list(APPEND headers "${folder}/${CMAKE_MATCH_1}")
            endif()
        endforeach()
    endif()
    set(${var} "${headers}" PARENT_SCOPE)
endfunction()

# agenda_compile_error_target(TARGET RECORDS SOURCE...): TARGET, an object library of the SOURCEs,
# each a program that must not compile, compiled as the experiments are; where RECORDS is ON,
# through launcher.cmake, which keeps what the compiler said beside each object.
function(agenda_compile_error_target target records)
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${ARGN})
    target_link_libraries(${target} PRIVATE agenda_model agenda_warnings agenda_quick_build)
    # Never linted: each is meant not to compile.
    set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "")
    if(records)
        set(launcher "${CMAKE_COMMAND}" -P "${agenda_experiments_dir}/launcher.cmake" --)
        set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}")
    endif()
    if(TARGET experiment_headers)
        target_precompile_headers(${target} REUSE_FROM experiment_headers)
    endif()
endfunction()

# agenda_add_experiments(RUNTIME_DIR SOURCE): the targets the top of this file states, made from
# SOURCE (src/agenda.cpp); the program experiment goes in RUNTIME_DIR, beside agenda.
function(agenda_add_experiments runtime_dir original)
    # Not CMakeFiles/experiments, which a build tool may take for the target experiments.
    set(made "${PROJECT_BINARY_DIR}/CMakeFiles/experiment_sources")
    # Only Makefile and Ninja generators hand the compile to a launcher, and the launcher reads
    # g++'s and clang's options (-o OBJECT); elsewhere (Visual Studio, Xcode, cl) each compile
    # error's check builds it alone.
    if(CMAKE_GENERATOR MATCHES "Makefiles|Ninja" AND agenda_gnu_like)
        set(records ON)
    else()
        set(records OFF)
    endif()

    agenda_experiment_headers(headers "${original}")
    if(headers)
        file(WRITE "${made}/headers.cpp" "")
        # With the tests, every build makes it, beside the rest, so that the tests' build of the
        # experiments need not wait for it. It holds only what src/agenda.cpp includes, so that it
        # fails no build that the program itself does not.
        if(BUILD_TESTING)
            set(in_all "")
        else()
            set(in_all EXCLUDE_FROM_ALL)
        endif()
        add_library(experiment_headers OBJECT ${in_all} "${made}/headers.cpp")
        target_precompile_headers(experiment_headers PRIVATE ${headers})
        # The model's include folder rather than the model: a Makefile build makes a target's
        # dependencies before it, and the header, which needs none of the model's code, then
        # starts with the model's compile rather than after it.
        target_include_directories(
            experiment_headers PRIVATE $<TARGET_PROPERTY:agenda_model,INTERFACE_INCLUDE_DIRECTORIES>)
        target_link_libraries(experiment_headers PRIVATE agenda_warnings agenda_quick_build)
        # g++ takes a header made with debug information for compiles without it, but not the
        # reverse: made with it, the one header serves the debuggers' build of the program too.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(experiment_headers PRIVATE -g)
        endif()
    endif()

    agenda_docs_list(programs programs)
    set(built "")
    set(compile_errors "")
    set(compile_error_sources "")
    set(gone "")
    foreach(name IN LISTS programs)
        agenda_docs_program(fails ${name} fails)
        agenda_docs_program(output ${name} output)
        if(NOT fails AND output STREQUAL "")
            continue() # a problem of the docs, which their check reports
        endif()
        set(generated "${PROJECT_BINARY_DIR}/experiments/${name}.cpp")
        agenda_changed_source(${name} "${original}" "${generated}" source where)
        if(NOT where STREQUAL "")
            list(APPEND gone ${name})
            set_property(GLOBAL PROPERTY agenda_experiments_gone_${name} "${where}")
            message(STATUS "The experiment ${name} is left out: src/agenda.cpp no longer holds "
                           "the text that ${where} changes.")
            continue()
        endif()
        # Written only when it changes, so that configuring again rebuilds nothing.
        file(WRITE "${made}/${name}.cpp" "${source}")
        configure_file("${made}/${name}.cpp" "${generated}" COPYONLY)
        if(NOT fails)
            list(APPEND built ${name})
            continue()
        endif()
        # A compile error is a target of its own, whose build shows what the compiler says.
        agenda_compile_error_target(experiment_${name} ${records} "${generated}")
        list(APPEND compile_errors ${name})
        list(APPEND compile_error_sources "${generated}")
        # A header made of the file's includes would hide a change that takes one out, though not
        # one that only adds some.
        agenda_docs_program(changes ${name} changes)
        foreach(id IN LISTS changes)
            foreach(field how place end old text)
                agenda_docs_get(${field} ${id} ${field})
            endforeach()
            string(REGEX REPLACE "(^|\n)#include [^\n]*" "" added "${text}")
            string(STRIP "${added}" added)
            if(("${place}${end}${old}" MATCHES "#include"
                AND NOT (how MATCHES "^(after|before)$" AND added STREQUAL ""))
               OR (how STREQUAL "diff" AND text MATCHES "(^|\n)-[^\n]*#include"))
                set_source_files_properties("${generated}" PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
            endif()
        endforeach()
    endforeach()
    # Every compile error once more, side by side in one target, for the tests' build: one target
    # costs a Makefile build far less than one for each. Its compiles are recorded apart from the
    # learner's targets' own.
    if(records AND NOT compile_errors STREQUAL "")
        agenda_compile_error_target(experiment_compile_errors ON ${compile_error_sources})
    endif()

    # The experiments that compile, all in one program, so that their headers are read and the
    # containers' code generated once rather than once each: build/experiments/NAME.cpp goes into
    # a namespace of its own, where its main is an ordinary function, and `experiment NAME` runs
    # it. Every header any of them includes comes first, so that the includes inside each
    # namespace add nothing.
    add_custom_target(experiments)
    if(built)
        set(includes "")
        set(AGENDA_NAMESPACES "")
        set(AGENDA_TABLE "")
        foreach(name IN LISTS built)
            file(STRINGS "${PROJECT_BINARY_DIR}/experiments/${name}.cpp" lines REGEX "^#include ")
            list(APPEND includes ${lines})
            string(MAKE_C_IDENTIFIER "experiment_${name}" space)
            string(APPEND AGENDA_NAMESPACES "namespace ${space} {\n"
                   "#include \"${name}.cpp\" // NOLINT(bugprone-suspicious-include)\n"
                   "} // namespace ${space}\n")
            string(APPEND AGENDA_TABLE "    {\"${name}\", ${space}::main},\n")
        endforeach()
        list(APPEND includes "#include <cstring>" "#include <iostream>")
        list(REMOVE_DUPLICATES includes)
        list(JOIN includes "\n" AGENDA_INCLUDES)
        configure_file("${agenda_experiments_dir}/experiment.cpp.in"
                       "${PROJECT_BINARY_DIR}/experiments/experiment.cpp" @ONLY)
        add_executable(experiment EXCLUDE_FROM_ALL
                       "${PROJECT_BINARY_DIR}/experiments/experiment.cpp")
        set_target_properties(experiment PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${runtime_dir}")
        target_link_libraries(experiment PRIVATE agenda_model agenda_warnings agenda_quick_build)
        if(headers)
            target_precompile_headers(experiment REUSE_FROM experiment_headers)
        endif()
        add_dependencies(experiments experiment)
        # Each build that makes it again, as every change to src/agenda.cpp does, ends with a line
        # where the file differs from the committed one. A step of this target rather than a
        # target's own command: the build tools refuse such a target in a folder whose path holds
        # a "#".
        add_custom_command(
            TARGET experiment POST_BUILD
            COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${original}"
                    -P "${agenda_experiments_dir}/../source_differs.cmake"
            VERBATIM)
    endif()

    # One target for all, since a build of several targets builds one after the other.
    add_custom_target(experiments_all)
    if(built)
        add_dependencies(experiments_all experiment)
    endif()
    if(TARGET experiment_compile_errors)
        add_dependencies(experiments_all experiment_compile_errors)
    else()
        foreach(name IN LISTS compile_errors)
            add_dependencies(experiments_all experiment_${name})
        endforeach()
    endif()

    set_property(GLOBAL PROPERTY agenda_experiments_built "${built}")
    set_property(GLOBAL PROPERTY agenda_experiments_compile-errors "${compile_errors}")
    set_property(GLOBAL PROPERTY agenda_experiments_gone "${gone}")
    set_property(GLOBAL PROPERTY agenda_experiments_records ${records})
    set(targets experiments experiments_all)
    if(built)
        list(APPEND targets experiment)
    endif()
    list(TRANSFORM compile_errors PREPEND experiment_ OUTPUT_VARIABLE objects)
    set_property(GLOBAL PROPERTY agenda_experiments_targets ${targets} ${objects})
    # Changing the program or the docs, or adding a lesson, changes the experiments.
    agenda_docs_files(docs)
    list(TRANSFORM docs PREPEND "${PROJECT_SOURCE_DIR}/")
    if(IS_DIRECTORY "${PROJECT_SOURCE_DIR}/docs")
        list(APPEND docs "${PROJECT_SOURCE_DIR}/docs")
    endif()
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 "${original}" ${docs})
endfunction()
