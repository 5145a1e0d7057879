// Replaces the global operator new for a test build of the program: it counts every allocation
// and throws std::bad_alloc at the one numbered by AGENDA_FAIL_ALLOCATION (counting from 1), so a
// test can make memory run out at each allocation of the run in turn. Unset or 0, nothing fails.
#include <cstdlib>
#include <new>

namespace {

#if defined(_UCRT) || defined(_MSC_VER)
// The uncaught std::bad_alloc ends in abort(). The Universal CRT's abort() would hand the process
// to Windows Error Reporting, ending it with 0xC0000409 and perhaps a dialog that waits for a
// click, and in a debug build first show a message box; without both it ends the process with
// exit code 3, as the older msvcrt, which has no such setting, always does.
[[maybe_unused]] const unsigned int abortQuietly =
    _set_abort_behavior(0, _WRITE_ABORT_MSG | _CALL_REPORTFAULT);
#endif

unsigned long long allocationToFail() {
    static const unsigned long long number = [] {
        const char* setting = std::getenv("AGENDA_FAIL_ALLOCATION");
        return setting == nullptr ? 0ULL : std::strtoull(setting, nullptr, 10);
    }();
    return number;
}

unsigned long long allocationsSoFar = 0;

} // namespace

void* operator new(std::size_t size) {
    if (++allocationsSoFar == allocationToFail()) {
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
