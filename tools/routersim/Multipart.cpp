/*
 * Splits a multipart/form-data upload into named parts. multipartBoundary checks the media type
 * regardless of case and pulls out the boundary attribute. parseMultipart walks the "--boundary"
 * delimiters and hands each part's header block to readPartHeaders. It then cuts the data at the
 * CRLF that comes before the next delimiter. Any break from this layout makes the whole parse
 * return nullopt, never a partial list.
 */
#include "Multipart.h"

#include <algorithm>
#include <cctype>

namespace routersim {
namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The value of name="..." (or name=token) inside a header value.
std::string attribute(const std::string& header, const std::string& name) {
    const std::string lowered = lower(header);
    size_t at = 0;
    // The search runs on a lowered copy so that names match in any case, but values are cut from
    // the original header and keep their case; the offsets agree because tolower does not change
    // the length.
    while ((at = lowered.find(name + "=", at)) != std::string::npos) {
        // Only a match at the start of a word counts, so a search for "name" passes over the
        // "name=" inside "filename=".
        const bool startsWord = at == 0 || lowered[at - 1] == ' ' || lowered[at - 1] == ';';
        at += name.size() + 1;
        if (!startsWord) continue;
        if (at < header.size() && header[at] == '"') {
            const size_t end = header.find('"', at + 1);
            // An unclosed quote yields an empty value.
            if (end == std::string::npos) return "";
            return header.substr(at + 1, end - at - 1);
        }
        // An unquoted value ends at ';', a space or a tab, or at the end of the header.
        const size_t end = header.find_first_of("; \t", at);
        return header.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }
    return "";
}

bool readPartHeaders(const std::string& block, FormPart& part) {
    size_t start = 0;
    while (start < block.size()) {
        size_t end = block.find("\r\n", start);
        if (end == std::string::npos) end = block.size();
        const std::string line = block.substr(start, end - start);
        const size_t colon = line.find(':');
        // A header line without a colon fails the part, and with it the whole body.
        if (colon == std::string::npos) return false;
        const std::string name = lower(line.substr(0, colon));
        std::string value = line.substr(colon + 1);
        // This strips leading blanks; for an all-blank value find_first_not_of returns npos and
        // erase empties the string.
        value.erase(0, value.find_first_not_of(" \t"));
        if (name == "content-disposition") {
            part.name = attribute(value, "name");
            part.filename = attribute(value, "filename");
        } else if (name == "content-type") {
            part.contentType = value;
        }
        // This steps over the CRLF; the last line ends at the block end, so start passes the size
        // and the loop ends.
        start = end + 2;
    }
    // A part counts only if Content-Disposition gave it a name.
    return !part.name.empty();
}

} // namespace

std::string multipartBoundary(const std::string& contentType) {
    if (lower(contentType).rfind("multipart/form-data", 0) != 0) return "";
    return attribute(contentType, "boundary");
}

std::optional<std::vector<FormPart>> parseMultipart(const std::string& body,
                                                    const std::string& boundary) {
    if (boundary.empty()) return std::nullopt;
    const std::string delimiter = "--" + boundary;
    size_t at = body.find(delimiter);
    if (at == std::string::npos) return std::nullopt;
    std::vector<FormPart> parts;
    for (;;) {
        at += delimiter.size();
        // "--" straight after a delimiter marks the closing one, and the parts gathered so far are
        // returned.
        if (body.compare(at, 2, "--") == 0) return parts;
        if (body.compare(at, 2, "\r\n") != 0) return std::nullopt;
        const size_t headersEnd = body.find("\r\n\r\n", at + 2);
        if (headersEnd == std::string::npos) return std::nullopt;
        FormPart part;
        if (!readPartHeaders(body.substr(at + 2, headersEnd - at - 2), part)) return std::nullopt;
        const size_t dataStart = headersEnd + 4;
        // The data stops before the CRLF that precedes the next delimiter, so that CRLF never
        // becomes part of the data.
        const size_t next = body.find("\r\n" + delimiter, dataStart);
        if (next == std::string::npos) return std::nullopt;
        part.data = body.substr(dataStart, next - dataStart);
        parts.push_back(std::move(part));
        // at is left on the next delimiter, so the loop's step past delimiter.size() lands just
        // after it.
        at = next + 2;
    }
}

} // namespace routersim
