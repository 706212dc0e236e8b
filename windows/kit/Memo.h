#pragma once
// Multi-line text, held as lines.
#include "kit/Control.h"

#include <string>
#include <vector>

namespace kit {

class Memo : public Control {
  public:
    using Control::Control;

    const std::vector<std::string>& lines() const { return lines_; }
    void setLines(std::vector<std::string> lines);
    void addLine(const std::string& line);
    void clear();
    // The lines joined with "\r\n".
    std::string text() const;
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }

  private:
    std::vector<std::string> lines_;
    bool readOnly_ = false;
};

} // namespace kit
