#pragma once
// A small JSON writer for the command line's output, in UTF-8. Router texts are bytes of the
// router's code page; bytes above 127 are written as the characters they stand for.
#include <cstdint>
#include <string>

class JsonWriter {
  public:
    void beginObject();
    void endObject();
    void beginArray(const std::string& key = "");
    void endArray();
    void key(const std::string& key);
    void number(const std::string& key, uint64_t value);
    void text(const std::string& key, const std::string& value);
    void boolean(const std::string& key, bool value);
    const std::string& str() const { return out_; }

    static std::string quoted(const std::string& text);

  private:
    void separate();

    std::string out_;
    bool first_ = true;
};
