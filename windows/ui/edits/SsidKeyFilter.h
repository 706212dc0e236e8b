#pragma once
// The key rule of the network name fields: Tab moves on, Enter is swallowed, backspace, "."
// and every character from space upwards except DEL are taken, other control keys are not.
#include "kit/Edit.h"
#include "ui/texts/MessageCatalogue.h"

#include <optional>
#include <string>

namespace ui {

// The longest key a key field takes: a WPA key of 64 hexadecimal digits.
constexpr int kKeyFieldLimit = 64;

void filterSsidKey(kit::Edit& field, char32_t& key);
// Tab in a field with a key filter: the focus goes to the next control that can take it.
void focusNextField(kit::Control& from);
// Why a typed network name cannot be sent: a character of code 128 or more, which the router's
// names cannot hold, then `blankMessage` for an empty name. None for a name that can.
std::optional<Msg> ssidRefusal(const std::string& name, Msg blankMessage);

} // namespace ui
