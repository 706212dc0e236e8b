#pragma once
// The shape of reply bodies: items separated by line breaks, each "key=value", or one list
// entry per line with comma fields.
#include "SimState.h"

#include <string>
#include <vector>

namespace routersim {

// Writes every character that the utility's reply decoding turns back ("%20" space, "%22" '"',
// "%25" '%', ...) as its "%XX" form, so a value never splits into two items and a quote never
// opens a quoted stretch.
std::string encodeReplyValue(const std::string& text);

std::string item(const std::string& key, const std::string& value);
std::string item(const std::string& key, long long value);

std::string joinLines(const std::vector<std::string>& lines);

// "SSID,auth,encrypt,key,key index,manual"; without the key when there is no encryption.
std::string profileLine(const Profile& profile);

// "SSID,channel,auth,encrypt,signal,BSSID,mode", then the stored profile's auth and encrypt and,
// when it has one, its key and key index. An empty field would vanish on the reading side, so
// fields that could be empty are left out instead.
std::string surveyLine(const AirNetwork& network, const Profile* stored);

// "name,MAC,code": the name goes as it is (spaces and commas included); the reading side takes
// the last 20 characters as the MAC and the code.
std::string guestLine(const Guest& guest, int code);

// The page a browser gets when its session is missing or expired.
std::string backToLoginPage();

} // namespace routersim
