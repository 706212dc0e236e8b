#pragma once
// Every translatable text: its key in the language file (without the "="), its English text,
// and every place it goes. Order matters: a line is matched against the keys in this order.
// The table is constant data: built at start-up it was the largest function of the program.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ui {

enum class TargetKind { Caption, Hint, Text, Column0, Column1, Column2, Catalogue };

// A form's own caption has an empty control name. A catalogue target names its entry by key.
struct TextTarget {
    std::string_view form;
    std::string_view control;
    TargetKind kind = TargetKind::Caption;
};

// The places of one key; a key with more places than this does not compile.
class TextTargets {
  public:
    static constexpr std::size_t kCapacity = 4;
    constexpr TextTargets(std::initializer_list<TextTarget> targets) : count_(targets.size()) {
        std::size_t i = 0;
        for (const TextTarget& target : targets)
            items_[i++] = target;
    }
    constexpr const TextTarget* begin() const { return items_; }
    constexpr const TextTarget* end() const { return items_ + count_; }

  private:
    TextTarget items_[kCapacity] = {};
    std::size_t count_;
};

struct TextKey {
    std::string_view key;
    std::string_view english;
    TextTargets targets;
};

// A view of the whole table, in its order.
struct TextKeyTable {
    const TextKey* first;
    const TextKey* last;
    const TextKey* begin() const { return first; }
    const TextKey* end() const { return last; }
    std::size_t size() const { return static_cast<std::size_t>(last - first); }
};

TextKeyTable textKeys();
// Null when the key is not in the table.
const TextKey* findTextKey(std::string_view key);

} // namespace ui
