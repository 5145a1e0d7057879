# The programs that the docs' changes make (docs.cmake reads them), built only when asked for:
# never by `all`, so that a learner who edits src/agenda.cpp by hand still builds and runs it with
# the run command, and the changes, which expect the file as it came, fail only the tests.
#
# Included by the top-level CMakeLists.txt after agenda_sort_docs(); agenda_add_experiments()
# sets, for the tests (test/docs_tests.cmake):
#   target experiment           every program that must compile, in one: build/experiment,
#                               which `experiment NAME` runs as build/experiments/NAME.cpp
#   target experiment_<name>    for each program that must not compile, an object library of
#                               build/experiments/<name>.cpp, whose build fails
#   target experiments          the program experiment
#   target experiment_compile_errors  every program that must not compile, in one object library
#                               whose build goes on, each compile's status and output recorded in
#                               <object>.compile beside its object file, where
#                               agenda_records_compiles is ON (Makefile and Ninja generators,
#                               g++ and clang)
#   docs_experiments, docs_compile_errors  the programs of each sort, made from changes that apply
#   docs_gone                   the programs whose changes name a place that src/agenda.cpp no
#                               longer holds, each with docs_<name>_gone saying which, and where
#
# The experiments are demos, built quickly rather than fast: unoptimised with g++ and clang, in one
# program, and with one precompiled header of what src/agenda.cpp includes.
#
# As a script, it is the compiler launcher of the compile errors that the tests build:
#   cmake -P experiments.cmake -- COMPILER ARGS...
# runs the compile, keeps its status and what the compiler says in OBJECT.compile (OBJECT is what
# -o names), for the compile error's test to read, and succeeds, so that every compile error is
# compiled side by side and the build goes on. A compile that fails leaves no OBJECT, so that each
# build of them compiles it again.
cmake_minimum_required(VERSION 3.20...4.3)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    set(command "")
    set(object "")
    set(depfile "")
    set(after "")
    set(started OFF)
    math(EXPR last "${CMAKE_ARGC} - 1")
    foreach(i RANGE 1 ${last})
        set(argument "${CMAKE_ARGV${i}}")
        if(started)
            list(APPEND command "${argument}")
            if(after STREQUAL "-o")
                set(object "${argument}")
            elseif(after STREQUAL "-MF")
                set(depfile "${argument}")
            endif()
            set(after "${argument}")
        elseif(argument STREQUAL "--")
            set(started ON)
        endif()
    endforeach()
    if(object STREQUAL "")
        message(FATAL_ERROR "usage: cmake -P experiments.cmake -- COMPILER ARGS... -o OBJECT ...")
    endif()
    file(REMOVE "${object}" "${object}.compile")
    execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE said
                    ERROR_VARIABLE said)
    # A failed compile leaves the build tool the list of headers that it reads after a compile,
    # empty, and no object.
    if(NOT result EQUAL 0 AND NOT depfile STREQUAL "" AND NOT EXISTS "${depfile}")
        file(WRITE "${depfile}" "${object}:\n")
    endif()
    file(WRITE "${object}.compile" "${result}\n${said}")
    return()
endif()

# Only Makefile and Ninja generators hand the compile to a launcher, and the launcher reads g++'s
# and clang's options (-o OBJECT); elsewhere (Visual Studio, Xcode, cl) each compile error's check
# builds it alone.
if(CMAKE_GENERATOR MATCHES "Makefiles|Ninja" AND agenda_gnu_like)
    set(agenda_records_compiles ON)
else()
    set(agenda_records_compiles OFF)
endif()

# agenda_add_experiments(RUNTIME_DIR): the targets and lists the top of this file states; the
# program experiment goes in RUNTIME_DIR, beside agenda.
function(agenda_add_experiments runtime_dir)
    # One precompiled header of src/agenda.cpp's own includes, which every experiment reuses;
    # clang-tidy, which may be another release than the compiler, cannot read it.
    set(headers "")
    if(agenda_gnu_like AND NOT CMAKE_CXX_CLANG_TIDY)
        file(STRINGS "${agenda_docs_root}/src/agenda.cpp" includes REGEX "^#include [<\"]")
        foreach(include IN LISTS includes)
            if(include MATCHES "^#include <([^>]+)>")
                list(APPEND headers "<${CMAKE_MATCH_1}>")
            elseif(include MATCHES "^#include \"([^\"]+)\"")
                list(APPEND headers "${agenda_docs_root}/src/${CMAKE_MATCH_1}")
            endif()
        endforeach()
    endif()
    if(headers)
        file(WRITE "${PROJECT_BINARY_DIR}/CMakeFiles/experiments/headers.cpp" "")
        # With the tests, every build makes it, beside the rest, so that the tests' build of the
        # experiments need not wait for it. It holds only what src/agenda.cpp includes, so that it
        # fails no build that the program itself does not.
        if(BUILD_TESTING)
            set(in_all "")
        else()
            set(in_all EXCLUDE_FROM_ALL)
        endif()
        add_library(experiment_headers OBJECT ${in_all}
                    "${PROJECT_BINARY_DIR}/CMakeFiles/experiments/headers.cpp")
        target_precompile_headers(experiment_headers PRIVATE ${headers})
        target_link_libraries(experiment_headers PRIVATE agenda_model agenda_warnings)
        set(experiment_targets experiment_headers)
    else()
        set(experiment_targets "")
    endif()

    set(experiments "")
    set(compile_errors "")
    set(compile_error_sources "")
    set(compile_error_targets "")
    set(gone "")
    foreach(name IN LISTS docs_programs)
        if(NOT docs_${name}_fails AND NOT DEFINED docs_${name}_output)
            continue() # a problem of the docs, which their check reports
        endif()
        set(generated "${PROJECT_BINARY_DIR}/experiments/${name}.cpp")
        agenda_changed_source(${name} "${generated}" source where)
        if(NOT where STREQUAL "")
            list(APPEND gone ${name})
            set(docs_${name}_gone "${where}" PARENT_SCOPE)
            message(STATUS "The experiment ${name} is left out: src/agenda.cpp no longer holds "
                           "the text that ${where} changes.")
            continue()
        endif()
        # Written only when it changes, so that configuring again rebuilds nothing.
        file(WRITE "${PROJECT_BINARY_DIR}/CMakeFiles/experiments/${name}.cpp" "${source}")
        configure_file("${PROJECT_BINARY_DIR}/CMakeFiles/experiments/${name}.cpp" "${generated}"
                       COPYONLY)
        if(NOT docs_${name}_fails)
            list(APPEND experiments ${name})
            continue()
        endif()
        # A compile error is a target of its own, whose build shows what the compiler says.
        set(target experiment_${name})
        add_library(${target} OBJECT EXCLUDE_FROM_ALL "${generated}")
        list(APPEND compile_errors ${name})
        list(APPEND compile_error_sources "${generated}")
        list(APPEND compile_error_targets ${target})
        # A change to an #include would not be seen through a header made of the file's includes.
        foreach(id IN LISTS docs_${name}_changes)
            if("${docs_${id}_place}${docs_${id}_end}${docs_${id}_old}" MATCHES "#include")
                set_source_files_properties("${generated}" PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
            endif()
        endforeach()
    endforeach()

    # Where a launcher can record them, every compile error again, in one target that the tests
    # build: compiled side by side, each compile's status and output kept for its test, and the
    # build going on. One target rather than one each, since the build tool's own work for a
    # target costs as much as such a compile.
    if(compile_errors AND agenda_records_compiles)
        add_library(experiment_compile_errors OBJECT EXCLUDE_FROM_ALL ${compile_error_sources})
        set_target_properties(
            experiment_compile_errors
            PROPERTIES CXX_COMPILER_LAUNCHER
                       "${CMAKE_COMMAND};-P;${CMAKE_CURRENT_FUNCTION_LIST_FILE};--")
        list(APPEND compile_error_targets experiment_compile_errors)
    endif()
    foreach(target IN LISTS compile_error_targets)
        target_link_libraries(${target} PRIVATE agenda_model agenda_warnings)
        # Never linted: each is meant not to compile.
        set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "")
        if(headers)
            target_precompile_headers(${target} REUSE_FROM experiment_headers)
        endif()
    endforeach()
    list(APPEND experiment_targets ${compile_error_targets})

    # The experiments that compile, all in one program, so that their headers are read and the
    # containers' code generated once rather than once each: build/experiments/NAME.cpp goes into
    # a namespace of its own, where its main is an ordinary function, and `experiment NAME` runs
    # it. Every header any of them includes comes first, so that the includes inside each
    # namespace add nothing.
    if(experiments)
        set(includes "")
        set(spaces "")
        set(table "")
        foreach(name IN LISTS experiments)
            file(STRINGS "${PROJECT_BINARY_DIR}/experiments/${name}.cpp" lines REGEX "^#include ")
            list(APPEND includes ${lines})
            string(MAKE_C_IDENTIFIER "experiment_${name}" space)
            string(APPEND spaces "namespace ${space} {\n"
                   "#include \"${name}.cpp\" // NOLINT(bugprone-suspicious-include)\n"
                   "} // namespace ${space}\n")
            string(APPEND table "        {\"${name}\", ${space}::main},\n")
        endforeach()
        list(APPEND includes "#include <cstring>" "#include <iostream>")
        list(REMOVE_DUPLICATES includes)
        list(JOIN includes "\n" includes)
        string(CONCAT program
               "// Every experiment of the docs in one program: `experiment NAME` runs NAME's main.\n"
               "${includes}\n\n${spaces}\n"
               "int main(int argc, char* argv[]) {\n"
               "    struct Experiment {\n        const char* name;\n        int (*run)();\n    };\n"
               "    const Experiment experiments[] = {\n${table}    };\n"
               "    if (argc == 2) {\n"
               "        for (const Experiment& experiment : experiments) {\n"
               "            if (std::strcmp(argv[1], experiment.name) == 0) {\n"
               "                return experiment.run();\n            }\n        }\n    }\n"
               "    std::cerr << \"usage: experiment NAME, where NAME is one of:\\n\";\n"
               "    for (const Experiment& experiment : experiments) {\n"
               "        std::cerr << \"  \" << experiment.name << '\\n';\n    }\n"
               "    return 2;\n}\n")
        file(WRITE "${PROJECT_BINARY_DIR}/CMakeFiles/experiments/experiment.cpp" "${program}")
        configure_file("${PROJECT_BINARY_DIR}/CMakeFiles/experiments/experiment.cpp"
                       "${PROJECT_BINARY_DIR}/experiments/experiment.cpp" COPYONLY)
        add_executable(experiment EXCLUDE_FROM_ALL
                       "${PROJECT_BINARY_DIR}/experiments/experiment.cpp")
        set_target_properties(experiment PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${runtime_dir}")
        target_link_libraries(experiment PRIVATE agenda_model agenda_warnings)
        if(headers)
            target_precompile_headers(experiment REUSE_FROM experiment_headers)
        endif()
        list(APPEND experiment_targets experiment)
    endif()
    if(agenda_gnu_like)
        foreach(target IN LISTS experiment_targets)
            target_compile_options(${target} PRIVATE -O0)
        endforeach()
    endif()

    add_custom_target(experiments)
    if(experiments)
        add_dependencies(experiments experiment)
    endif()
    set(docs_experiments "${experiments}" PARENT_SCOPE)
    set(docs_compile_errors "${compile_errors}" PARENT_SCOPE)
    set(docs_gone "${gone}" PARENT_SCOPE)
    # Changing the program or the docs, or adding a lesson, changes the experiments.
    list(TRANSFORM agenda_docs PREPEND "${agenda_docs_root}/" OUTPUT_VARIABLE docs)
    if(IS_DIRECTORY "${agenda_docs_root}/docs")
        list(APPEND docs "${agenda_docs_root}/docs")
    endif()
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 "${agenda_docs_root}/src/agenda.cpp" ${docs})
endfunction()
