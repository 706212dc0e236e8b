#pragma once
// Every translatable text: its key in the language file (without the "="), its English text,
// and every place it goes. Order matters: a line is matched against the keys in this order.
#include <string>
#include <vector>

namespace ui {

enum class TargetKind { Caption, Hint, Text, Column0, Column1, Column2, Catalogue };

// A form's own caption has an empty control name. A catalogue target names its entry by key.
struct TextTarget {
    std::string form;
    std::string control;
    TargetKind kind;
};

struct TextKey {
    std::string key;
    std::string english;
    std::vector<TextTarget> targets;
};

const std::vector<TextKey>& textKeys();
// Null when the key is not in the table.
const TextKey* findTextKey(const std::string& key);

} // namespace ui
