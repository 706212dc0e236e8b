#pragma once
// The current translated text of every control, menu item, column and window caption that a
// key sets. Windows that are built later take their texts from here when they bind, so a
// text set before the window existed still reaches it.
#include "ui/texts/KeyTable.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace ui {

class ControlTexts {
  public:
    using Setter = std::function<void(const std::string&)>;

    void set(const TextTarget& target, const std::string& text);
    std::optional<std::string> text(std::string_view form, std::string_view control,
                                    TargetKind kind) const;
    // The setter gets the current text at once (when there is one) and every later change.
    void bind(std::string_view form, std::string_view control, TargetKind kind, Setter setter);

  private:
    using Slot = std::tuple<std::string, std::string, TargetKind>;
    std::map<Slot, std::string> texts_;
    std::map<Slot, std::vector<Setter>> setters_;
};

} // namespace ui
