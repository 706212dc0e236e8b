/*
 * Stores text as a list of lines and calls changed() after each edit; text() puts "\r\n" only
 * between lines, so a single line has no line break.
 */
#include "kit/Memo.h"

namespace kit {

void Memo::setLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    changed();
}

void Memo::addLine(const std::string& line) {
    lines_.push_back(line);
    changed();
}

void Memo::clear() {
    setLines({});
}

std::string Memo::text() const {
    std::string joined;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) joined += "\r\n";
        joined += lines_[i];
    }
    return joined;
}

} // namespace kit
