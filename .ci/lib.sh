# shellcheck shell=bash
# What .ci/run, its stages and .ci/tools share: sourced, never run. It only defines variables and
# functions, so that any shell, .ci/run itself or a bash started inside a namespace of its own by
# `hidden`, has them all by sourcing this file (through .ci/run, which sources it), and none needs
# exporting by hand.

ci_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The folder that keeps the tools .ci/tools fetches. This is the one definition for bash;
# toolchains/tools.cmake holds the one for CMake, which reads the same AGENDA_TOOLS.
tools=${AGENDA_TOOLS:-${XDG_CACHE_HOME:-$HOME/.cache}/agenda}

# The docs' one reader, relative to the project's root (the current folder of every stage and of
# every copy of the project): cmake -P "$docs_reader" command NAME prints the command that the docs
# show after <!-- command: NAME -->; output NAME, what program NAME writes; commands, every
# command's name.
docs_reader=cmake/docs/print.cmake

# Debian's copy of GoogleTest's sources, which the presets that build GoogleTest are pointed at:
# CI never downloads it.
googletest_source=/usr/src/googletest

# CI's own files: the transcript, and the names of the docs' commands run.
ci_build=$ci_root/build/ci
transcript=$ci_build/transcript.txt
commands_run=$ci_build/commands-run.txt

# How many compilers a build of CI runs at once.
build_jobs=${AGENDA_CI_JOBS:-$(nproc)}

# ---- Packages ----

# The Debian packages the stages need, each with a command or a file that shows it is installed.
declare -A package_probe=(
    [cmake]=cmake [make]=make [ninja-build]=ninja [git]=git [npm]=npm [g++]=g++ [clang]=clang++
    [clang-19]=clang++-19
    [gdb]=gdb [lldb]=lldb [valgrind]=valgrind
    [clang-tidy]=clang-tidy [clang-tidy-19]=clang-tidy-19
    [clang-format]=clang-format [clang-format-19]=clang-format-19
    [llvm]=llvm-ar [llvm-14]=llvm-install-name-tool-14
    [libgtest-dev]=/usr/include/gtest/gtest.h [googletest]=$googletest_source/CMakeLists.txt
    [libc++-dev]=/usr/include/c++/v1/vector [libc++abi-dev]=/usr/include/c++/v1/cxxabi.h
    [g++-mingw-w64-x86-64]=x86_64-w64-mingw32-g++-posix [wine]=wine [wine64]=/usr/lib/wine/wine64
)

# missing_packages PACKAGE...: prints those that are not installed, one a line.
missing_packages() {
    local package probe
    for package; do
        probe=${package_probe[$package]:?"no way to tell whether $package is installed"}
        if [[ $probe == /* ]]; then
            [[ -e $probe ]] || echo "$package"
        else
            command -v "$probe" >/dev/null || echo "$package"
        fi
    done
}

# install_packages PACKAGE...: installs with apt-get those not installed, as root; as another
# user, names them and fails.
install_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@" | sort -u)
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        fail "this machine lacks ${missing[*]}: run this as root to install them, or install them first" || return
    fi
    echo "== installing ${missing[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# ---- The docs' commands ----

# doc_command NAME: the command that the docs show in the block after <!-- command: NAME -->.
doc_command() {
    local command
    command=$(cmake -P "$docs_reader" command "$1") ||
        fail "the docs show no block after <!-- command: $1 -->, or $docs_reader cannot read them" ||
        return
    if [[ -z $command || $command == *$'\n'* ]]; then
        fail "the docs show no one-line command after <!-- command: $1 -->" || return
    fi
    printf '%s\n' "$command"
}

# run_doc NAME: runs that command as a POSIX shell would, and fails as it fails. Each name run is
# kept in $commands_run, so that a whole run of CI can tell at its end whether it ran every command
# of the docs.
run_doc() {
    local command
    command=$(doc_command "$1")
    echo "\$ $command" >&2
    sh -c "$command" || return
    echo "$1" >>"$commands_run"
}

# ---- What the program writes ----

# make_transcript: $transcript holds the five lines that the README shows the program write.
make_transcript() {
    mkdir -p "$ci_build"
    (cd "$ci_root" && cmake -P "$docs_reader" output agenda) >"$transcript"
}

# check_run_output LOG: the run command's output, its build's included, ends with exactly the
# transcript.
check_run_output() {
    tail -n "$(wc -l <"$transcript")" "$1"
    tail -c "$(wc -c <"$transcript")" "$1" | cmp - "$transcript"
}

# check_program PROGRAM: it exits 0 having written exactly the transcript.
check_program() {
    "$1" >"$1.out"
    cmp "$1.out" "$transcript"
    rm -f "$1.out"
}

# check_standard FOLDER STANDARD: every compilation in the build folder is for STANDARD, with no
# GNU extensions.
check_standard() {
    [[ -f $1/compile_commands.json ]]
    if grep '"command"' "$1/compile_commands.json" | grep -v -e "-std=$2 "; then
        fail "not all of $1 is built as -std=$2" || return
    fi
}

# ---- Presets ----

# preset_checks PRESET [CONFIGURE-ARGS...]: configures, builds and tests PRESET.
preset_checks() {
    cmake --preset "$1" "${@:2}"
    cmake --build --preset "$1" --parallel "$build_jobs"
    ctest --preset "$1"
}

# ran_in PRESET TESTS: the tests that the expression TESTS names ran in PRESET, and none reported
# itself skipped: the debuggers' and the full device's checks skip themselves where their tools are
# missing, and CI installs them all.
ran_in() {
    local log=$ci_build/$1-ran.log
    ctest --preset "$1" -R "$2" | tee "$log"
    if grep -i "skipped" "$log"; then
        fail "in the preset $1, a test that $2 names did not run" || return
    fi
}

# ---- Where the checks run ----

# in_fresh_copy NAME COMMAND...: COMMAND in a copy of the project of its own, build/ci/NAME, made
# of the files git tracks as they are in the working tree.
in_fresh_copy() {
    local copy=$ci_build/$1
    rm -rf "$copy" && mkdir -p "$copy"
    (cd "$ci_root" && git ls-files -z | xargs -0 tar cf -) | tar xf - -C "$copy"
    (
        cd "$copy" || exit 1
        "${@:2}"
    )
}

# hidden [--net] PATHS... -- COMMAND...: COMMAND where each PATH is there but empty, and with --net
# where there is no network. A user namespace lets a user who is not root make both. COMMAND runs in
# a bash of its own, which has every function of .ci/run and of this file.
hidden() {
    local flags=(--mount) paths=()
    ((EUID == 0)) || flags+=(--map-root-user)
    [[ $1 != --net ]] || { flags+=(--net) && shift; }
    while [[ $1 != -- ]]; do paths+=("$1") && shift; done
    shift
    local empty_folder empty_file status=0
    empty_folder=$(mktemp -d) && empty_file=$(mktemp)
    unshare "${flags[@]}" bash -Eeuo pipefail -c '
        run=$1 folder=$2 file=$3 && shift 3
        while [[ $1 != -- ]]; do
            if [[ -d $1 ]]; then mount --bind "$folder" "$1"; else mount --bind "$file" "$1"; fi
            shift
        done
        shift
        source "$run"
        shopt -s inherit_errexit
        trap on_error ERR
        "$@"
    ' hidden "$ci_root/.ci/run" "$empty_folder" "$empty_file" "${paths[@]}" -- "$@" || status=$?
    rm -rf "$empty_folder" "$empty_file"
    return "$status"
}

# fail MESSAGE: fails, saying why; within a stage, MESSAGE is the failure that its end names. Its
# callers write `fail MESSAGE || return`, which returns even where errexit is off (a function
# called in a test, or in a command substitution).
fail() {
    echo "$1" >&2
    if [[ -n ${ci_failure-} && ! -s $ci_failure ]]; then
        echo "$1" >"$ci_failure"
    fi
    return 1
}

# on_error: says which command failed, where; the ERR trap of every shell of CI. Within a stage,
# only the first failure is told: the functions and shells it fails after it are each a failure
# too. ci_failure, which run_stage exports, names the file that keeps it.
on_error() {
    local status=$? message
    message="\"$BASH_COMMAND\" exited with $status (${BASH_SOURCE[1]#"$ci_root/"} line ${BASH_LINENO[0]})"
    if [[ -n ${ci_failure-} ]]; then
        [[ ! -s $ci_failure ]] || return 0
        echo "$message" >"$ci_failure"
    fi
    echo "CI failed: $message" >&2
}
