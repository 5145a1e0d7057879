// The built program, run as its users run it and judged from outside: what it writes on standard
// output and standard error, and how it ends.
#include "process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The five lines of a run, each ended as this system's standard output ends a line.
const std::string kTranscript = [] {
    std::string transcript;
    for (const char* line : {"2013/6/6 Ultima lezione", "2013/5/13", "2013/5/13", "2013/6/6",
                             "azione1 ha una scadenza prima di azione3"}) {
        transcript.append(line).append(kLineEnd);
    }
    return transcript;
}();

// A complete run writes the five lines and nothing on standard error, and exits 0. That is 94
// bytes, or 99 where each line ends in CR LF.
TEST(Run, WritesTheTranscriptAndExitsZero) {
    const Outcome outcome = run({AGENDA_PATH}, Output::Captured);
    EXPECT_EQ(outcome.out, kTranscript);
    EXPECT_EQ(outcome.out.size(), std::strlen(kLineEnd) == 1 ? 94U : 99U);
    EXPECT_EQ(outcome.err, "");
    EXPECT_TRUE(outcome.exitedWith(0)) << "status " << outcome.status;
}

// A transcript that could not be written is reported, not passed off as a success.
void expectAFailedWriteReported(Output output) {
    const Outcome outcome = run({AGENDA_PATH}, output);
    EXPECT_TRUE(outcome.exitedWith(EXIT_FAILURE)) << "status " << outcome.status;
    EXPECT_EQ(outcome.err,
              std::string("agenda: errore di scrittura sullo standard output").append(kLineEnd));
}

TEST(Run, ReportsAFullStandardOutput) {
    if (!hasFullDevice()) {
        GTEST_SKIP() << "this system has no device that refuses every write";
    }
    expectAFailedWriteReported(Output::FullDevice);
}

TEST(Run, ReportsAClosedStandardOutput) {
    expectAFailedWriteReported(Output::Closed);
}

#ifdef VALGRIND_PATH
// Under memcheck the run has no memory error and loses nothing, and still writes the transcript.
TEST(Run, IsCleanUnderMemcheck) {
    const Outcome outcome =
        run({VALGRIND_PATH, "--quiet", "--error-exitcode=99", "--leak-check=full",
             "--show-leak-kinds=definite,indirect,possible",
             "--errors-for-leak-kinds=definite,indirect,possible", AGENDA_PATH},
            Output::Captured);
    EXPECT_EQ(outcome.out, kTranscript);
    EXPECT_EQ(outcome.err, "");
    EXPECT_TRUE(outcome.exitedWith(0)) << "status " << outcome.status;
}
#endif

bool isWholeLinesOfTheTranscript(const std::string& out) {
    return kTranscript.compare(0, out.size(), out) == 0 && (out.empty() || out.back() == '\n');
}

// Memory runs out at the first allocation, then the second, and so on: each time the bad_alloc
// leaves main and the process aborts, having written only whole lines of the transcript, until
// the refused allocation is one the run never makes and it completes as usual.
TEST(Run, AbortsCleanlyWhenMemoryRunsOutAtAnyAllocation) {
    constexpr int kMostAllocations = 1000;
    int refused = 1;
    for (; refused <= kMostAllocations; ++refused) {
        SCOPED_TRACE("allocation " + std::to_string(refused) + " refused");
        const Outcome outcome = run({AGENDA_FAILING_ALLOC_PATH}, Output::Captured,
                                    {"AGENDA_FAIL_ALLOCATION=" + std::to_string(refused)});
        if (outcome.exitedWith(0)) {
            EXPECT_EQ(outcome.out, kTranscript);
            EXPECT_EQ(outcome.err, "");
            break;
        }
        EXPECT_TRUE(outcome.aborted()) << "status " << outcome.status;
        EXPECT_TRUE(isWholeLinesOfTheTranscript(outcome.out)) << outcome.out;
        EXPECT_NE(outcome.err.find("bad_alloc"), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.err.find("Sanitizer"), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.err.find("runtime error"), std::string::npos) << outcome.err;
        if (HasFailure()) {
            break;
        }
    }
    EXPECT_GT(refused, 1) << "no allocation was refused, so nothing was shown";
    EXPECT_LE(refused, kMostAllocations) << "the run never completed";
}

} // namespace
