/*
 * Escapes and unescapes the five XML entities using one shared table, so both directions always
 * cover the same characters.
 */
#include "hostwifi/XmlEscape.h"

namespace hostwifi {

namespace {
struct Entity {
    char character;
    const char* text;
};
const Entity kEntities[] = {
    {'&', "&amp;"}, {'\'', "&apos;"}, {'"', "&quot;"}, {'<', "&lt;"}, {'>', "&gt;"}};
} // namespace

std::string XmlEscape(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        const char* replacement = nullptr;
        // The table's characters are distinct, so at most one entry can match.
        for (const Entity& entity : kEntities)
            if (entity.character == c) replacement = entity.text;
        if (replacement)
            escaped += replacement;
        else
            escaped += c;
    }
    return escaped;
}

std::string XmlUnescape(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const Entity* matched = nullptr;
        // compare fails when an entity would run past the end of the text, so a trailing "&am"
        // stays as it is. "&amp;lt;" becomes "&lt;", not "<", in a single pass.
        if (text[i] == '&')
            for (const Entity& entity : kEntities)
                if (text.compare(i, std::char_traits<char>::length(entity.text), entity.text) == 0)
                    matched = &entity;
        if (matched) {
            plain += matched->character;
            i += std::char_traits<char>::length(matched->text);
        } else {
            // Any other "&", such as a numeric reference, is copied through one character at a
            // time.
            plain += text[i++];
        }
    }
    return plain;
}

} // namespace hostwifi
