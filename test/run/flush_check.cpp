// Linked into a test build of the program: stands between std::cout and its own buffer for the
// whole run and, at exit, says on standard error how many lines were ended without a flush. Each
// line must be flushed as it ends, so that a write failure shows in the stream's state before the
// program judges it, and so that a run cut short by an exception keeps the lines it wrote. From
// outside, a "\n" in place of std::endl shows only for the last line, and only on a failing device.
#include <iostream>
#include <streambuf>

namespace {

class FlushWatch : public std::streambuf {
public:
    FlushWatch() : target_(std::cout.rdbuf(this)) {}

    FlushWatch(const FlushWatch&) = delete;
    FlushWatch& operator=(const FlushWatch&) = delete;
    FlushWatch(FlushWatch&&) = delete;
    FlushWatch& operator=(FlushWatch&&) = delete;

    // Runs after main has returned, before the standard streams are flushed for the last time.
    ~FlushWatch() override {
        if (lineEndPending_) {
            ++unflushedLines_;
        }
        std::cout.rdbuf(target_);
        if (unflushedLines_ != 0) {
            std::cerr << "flush check: " << unflushedLines_
                      << " line(s) of standard output ended without a flush" << std::endl;
        }
    }

protected:
    // With no buffer of its own, every character comes through here, one by one.
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        if (lineEndPending_) {
            ++unflushedLines_;
        }
        lineEndPending_ = traits_type::to_char_type(c) == '\n';
        return target_->sputc(traits_type::to_char_type(c));
    }

    int sync() override {
        lineEndPending_ = false;
        return target_->pubsync();
    }

private:
    std::streambuf* target_;
    bool lineEndPending_ = false;
    int unflushedLines_ = 0;
};

// Constructed after the standard streams, which this file's <iostream> guarantees, and destroyed
// before they are.
FlushWatch watch;

} // namespace
