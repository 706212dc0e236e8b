#pragma once
// The name=value list of a command, from the query string (main path) or the form body (settings
// path). Every accessor refuses a missing or malformed value with a CommandError that names it.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace routersim {

class CommandError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A whole decimal number within min-max; name is used in the error.
long long parseNumber(const std::string& name, const std::string& text, long long min,
                      long long max);

class Params {
  public:
    // Splits at "&" and the first "=", and decodes "%XX". A "+" stays a "+": the utility encodes
    // spaces as "%20" and sends only the base64 supervisor code unencoded.
    static Params parse(const std::string& text);

    bool has(const std::string& key) const;
    // Free text of at most maxLength bytes, without control characters.
    std::string text(const std::string& key, size_t maxLength) const;
    long long number(const std::string& key, long long min, long long max) const;
    std::string mac(const std::string& key) const;
    std::string address(const std::string& key) const;

  private:
    const std::string& raw(const std::string& key) const;

    std::vector<std::pair<std::string, std::string>> items_;
};

} // namespace routersim
