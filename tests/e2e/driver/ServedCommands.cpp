/*
 * Reads NUL-ended words from standard input through a 4096-byte buffer and groups them into
 * requests by a leading decimal count. Each request goes to the caller's function, and that
 * function's exit code is written after kEndOfReply.
 */
#include "ServedCommands.h"
#include "platform/win32/WideText.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

class RequestReader {
  public:
    explicit RequestReader(HANDLE input) : input_(input) {}

    // A word up to its NUL; false when the input ends first.
    bool word(std::string& text) {
        text.clear();
        for (;;) {
            // Refilling only when the buffer is used up lets a word span two reads; a failed or
            // zero-byte read ends the word early and reports false.
            if (next_ == filled_ && !refill()) return false;
            char c = buffer_[next_++];
            if (c == '\0') return true;
            text += c;
        }
    }

  private:
    bool refill() {
        DWORD got = 0;
        if (!ReadFile(input_, buffer_, sizeof buffer_, &got, nullptr) || got == 0) return false;
        next_ = 0;
        filled_ = got;
        return true;
    }

    HANDLE input_;
    char buffer_[4096];
    DWORD next_ = 0;
    DWORD filled_ = 0;
};

} // namespace

int serveCommands(const std::function<int(const std::vector<std::wstring>&)>& run) {
    RequestReader reader(GetStdHandle(STD_INPUT_HANDLE));
    std::string count, word;
    while (reader.word(count)) {
        char* end = nullptr;
        unsigned long words = std::strtoul(count.c_str(), &end, 10);
        // An empty count, a count like "2x", or one above 64 ends the loop with 2;
        // "2\0open\0Form\0" instead gives the request {open, Form}.
        if (count.empty() || *end != '\0' || words > 64) return 2;
        std::vector<std::wstring> request;
        for (unsigned long i = 0; i < words; ++i) {
            // Input that ends inside a request is an error, while input that ends between requests
            // returns 0 below.
            if (!reader.word(word)) return 2;
            request.push_back(platform::toWide(word));
        }
        int code = run(request);
        std::printf("%c%d\n", kEndOfReply, code);
        // Flushing lets the driver see the whole reply before it sends the next request.
        std::fflush(stdout);
    }
    return 0;
}
