#pragma once
// A message built from catalogue entries and data, shown modally in the message dialog.
#include <string>

namespace ui {

class MessageTextHost {
  public:
    virtual ~MessageTextHost() = default;
    // `kind` is the picture (MessageKind).
    virtual void showMessageText(const std::string& text, int kind) = 0;
};

} // namespace ui
