/*
 * Text helpers for router replies: a body is cut into items, an item into separated fields, and
 * the pieces become range-checked numbers, keyed values or texts cut to a field's capacity. The
 * functions keep no state and do not depend on one another, except that callers chain them in that
 * order.
 */
#include "channel/ReplyItems.h"

#include <cctype>
#include <limits>

namespace channel {

namespace {

bool isItemSeparator(char c) {
    const auto code = static_cast<unsigned char>(c);
    // Code 0 is not a separator, so an embedded NUL byte stays inside an item; 32 is the space.
    return code >= 1 && code <= 32;
}

} // namespace

std::vector<std::string> SplitReplyItems(const std::string& body) {
    std::vector<std::string> items;
    size_t i = 0;
    const size_t n = body.size();
    while (i < n) {
        while (i < n && isItemSeparator(body[i]))
            ++i;
        if (i >= n) break;
        std::string item;
        // After the closing quote the outer loop starts a new item even without a separator:
        // `"ab"cd` gives the items ab and cd, and `"a""b"` gives a"b.
        if (body[i] == '"') {
            ++i;
            while (i < n) {
                if (body[i] == '"') {
                    if (i + 1 < n && body[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += body[i++];
            }
        } else {
            // An unquoted item runs to the next separator; a quote inside it is an ordinary
            // character.
            while (i < n && !isItemSeparator(body[i]))
                item += body[i++];
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<std::string> SplitFields(const std::string& text, char separator) {
    std::vector<std::string> fields;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        while (i < n && (text[i] == separator || text[i] == '\r' || text[i] == '\n'))
            ++i;
        if (i >= n) break;
        std::string field;
        char quote = 0;
        for (; i < n; ++i) {
            const char c = text[i];
            if (quote) {
                // Quote characters are appended to the field as well, so `'a,b'` stays one field
                // with its quotes; an unclosed quote takes the rest of the text, separators
                // included.
                if (c == quote) quote = 0;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == separator) {
                // The break leaves `i` on the separator for the skip loop above, so empty fields
                // vanish: "a,,b" gives the fields a and b.
                break;
            }
            field += c;
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

int64_t ReadNumber(const std::string& text, int64_t defaultValue) {
    size_t i = 0;
    bool negative = false;
    // A sign with no digits after it, such as "-", falls to the next check and gives the default.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size()) return defaultValue;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return defaultValue;
        value = value * 10 + (text[i] - '0');
        // Checked after every digit, so the value never runs far past the limit: "4294967295"
        // reads, "4294967296" gives the default. The same magnitude limit holds with a minus sign.
        if (value > std::numeric_limits<uint32_t>::max()) return defaultValue;
    }
    return negative ? -value : value;
}

bool KeyedValue(const std::vector<std::string>& items, size_t k, const std::string& key,
                std::string& value) {
    if (k >= items.size() || items[k].find(key) == std::string::npos) return false;
    value = items[k].substr(key.size());
    return true;
}

// Builds a new text in one pass: replacing in place moves the rest of the text each time.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    size_t copied = 0;
    // The search resumes after the replaced match, so replacement text is never searched again:
    // replacing " " by "%20" in "a b" gives "a%20b" once.
    for (; at != std::string::npos; at = text.find(from, copied)) {
        out.append(text, copied, at - copied);
        out += to;
        copied = at + from.size();
    }
    out.append(text, copied, std::string::npos);
    return out;
}

std::string UpperCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void StoreText(std::string& field, const std::string& value, size_t capacity) {
    // Keeps at most `capacity` bytes; a shorter value is stored whole, and the cut counts bytes,
    // not characters.
    field = value.substr(0, capacity);
}

} // namespace channel
