/*
 * Builds JSON text by appending to out_. first_ says whether the next item is the first in its
 * object or array, and therefore whether a comma is due; every key and text value goes through
 * quoted.
 */
#include "JsonWriter.h"

#include "RouterText.h"

#include <cstdio>

void JsonWriter::separate() {
    // Writes a comma before every item except the first in its container.
    if (!first_) out_ += ',';
    first_ = false;
}

void JsonWriter::beginObject() {
    separate();
    out_ += '{';
    first_ = true;
}

void JsonWriter::endObject() {
    out_ += '}';
    first_ = false;
}

void JsonWriter::beginArray(const std::string& name) {
    if (name.empty())
        separate();
    else
        key(name);
    // A named array first writes its key, which separates it. An unnamed one, as an array element,
    // separates itself.
    out_ += '[';
    first_ = true;
}

void JsonWriter::endArray() {
    out_ += ']';
    first_ = false;
}

// Writes `"key":` and leaves the value to the caller.
void JsonWriter::key(const std::string& name) {
    separate();
    out_ += quoted(name) + ':';
    // first_ is set so that a value opened right after the key, such as an object or array, adds
    // no comma.
    first_ = true;
}

void JsonWriter::number(const std::string& name, uint64_t value) {
    key(name);
    out_ += std::to_string(value);
    first_ = false;
}

void JsonWriter::text(const std::string& name, const std::string& value) {
    key(name);
    out_ += quoted(value);
    first_ = false;
}

void JsonWriter::boolean(const std::string& name, bool value) {
    key(name);
    out_ += value ? "true" : "false";
    first_ = false;
}

std::string JsonWriter::quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else if (byte > 0x7F) {
            // Each byte above 127 is converted on its own through the router's code page.
            out += Utf8FromRouterText(std::string(1, c));
        } else {
            out += c;
        }
    }
    return out + '"';
}
