// language-file-check <Linkdesk.txt>: reports, per section, keys missing, keys unknown, keys
// given twice, "%s" lost or added, and an English section that differs from the program's own
// English. Exits non-zero on a problem in a language that must ship complete.
#include "ui/texts/KeyTable.h"
#include "ui/texts/LanguageFile.h"
#include "ui/texts/LanguageFileLines.h"
#include "ui/texts/Languages.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every language of the program's table ships complete.
std::set<std::string> requiredTags() {
    // Adds each language in the program's table, so adding a language there makes its section
    // required here.
    std::set<std::string> tags;
    for (const ui::Language& language : ui::allLanguages())
        tags.insert(language.tag);
    return tags;
}

std::size_t countOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    // The search resumes one character after each hit, so "%s of %s" counts 2; an empty part would
    // count text.size() + 1.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string withoutLineEnd(std::string line) {
    // Strips any mix of trailing \r and \n, so CRLF lines compare like LF ones.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

struct Section {
    std::string tag;
    // Set only when the section's own tag line appears a second time.
    bool closed = false;
    std::map<std::string, std::string> values;
    std::vector<std::string> problems;
};

// A bracketed line opens a section when none is open and closes the open one when it repeats that
// section's tag. Any other bracketed line inside is recorded as a problem of the open section. Key
// lines outside every section are skipped.
std::vector<Section> readSections(const std::vector<std::string>& lines) {
    std::vector<Section> sections;
    Section* open = nullptr;
    for (const auto& raw : lines) {
        const std::string line = withoutLineEnd(raw);
        if (line.empty()) continue;
        if (line.front() == '[') {
            if (open && line == open->tag) {
                open->closed = true;
                open = nullptr;
            } else if (open) {
                open->problems.push_back("section " + line + " starts inside it");
            } else {
                // The pointer into the vector stays valid because nothing is pushed while a
                // section is open.
                sections.push_back(Section{line, false, {}, {}});
                open = &sections.back();
            }
            continue;
        }
        if (!open) continue;
        const auto equals = line.find('=');
        const std::string key = line.substr(0, equals);
        // A line with no '=' uses the whole line as the key and is reported as unknown.
        if (equals == std::string::npos || !ui::findTextKey(key)) {
            open->problems.push_back("unknown key: " + key);
        } else if (!open->values.emplace(key, ui::languageValue(line.substr(equals + 1))).second) {
            open->problems.push_back("key given twice: " + key);
        }
    }
    return sections;
}

// Walks the program's key table, so each missing key is reported once; unknown keys were already
// reported while reading.
void checkSection(Section& section) {
    if (!section.closed) section.problems.push_back("not closed by a repeated tag");
    for (const auto& entry : ui::textKeys()) {
        const std::string key(entry.key);
        const auto value = section.values.find(key);
        if (value == section.values.end()) {
            section.problems.push_back("missing key: " + key);
            continue;
        }
        // Only the number of "%s" placeholders is compared, so reordering them passes; English "%s
        // of %s" requires exactly two in every language.
        if (countOf(value->second, "%s") != countOf(entry.english, "%s"))
            section.problems.push_back("\"%s\" differs from English: " + key);
        // Only the [ENGLISH] section must match the table's English text exactly.
        if (section.tag == "[ENGLISH]" && value->second != entry.english)
            section.problems.push_back("differs from the program's English: " + key);
    }
}

} // namespace

// Exits 2 for wrong arguments and 1 for an unreadable file, a missing byte-order mark or any
// failure; otherwise it exits 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: language-file-check <Linkdesk.txt>\n";
        return 2;
    }
    // Binary mode keeps the UTF-16 bytes as they are.
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "cannot open " << argv[1] << "\n";
        return 1;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                     std::istreambuf_iterator<char>()};
    // A missing or big-endian mark stops the run before any section is read.
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xFE) {
        std::cout << "no UTF-16LE byte-order mark\n";
        return 1;
    }
    auto sections = readSections(ui::languageFileLines(bytes));
    bool failed = false;
    std::set<std::string> seen;
    for (auto& section : sections) {
        checkSection(section);
        seen.insert(section.tag);
        const bool required = requiredTags().count(section.tag) > 0;
        std::cout << section.tag << ": " << section.values.size() << " keys, "
                  << section.problems.size() << " problems\n";
        for (const auto& problem : section.problems)
            std::cout << "  " << problem << "\n";
        // Problems in a section that is not in the language table are printed but do not fail the
        // run.
        failed = failed || (required && !section.problems.empty());
    }
    // A required language with no section at all also fails the run.
    for (const auto& tag : requiredTags()) {
        if (seen.count(tag)) continue;
        std::cout << tag << ": missing section\n";
        failed = true;
    }
    return failed ? 1 : 0;
}
