// A stand-in for wlanapi.dll in the end-to-end runs, where Wine's own aborts on most calls.
// It offers the Wi-Fi interfaces named in WLANAPI_DOUBLE_INTERFACES (braced GUIDs separated by
// ","), starts the first one with the profiles of WLANAPI_DOUBLE_SEED (one profile document a
// line), connected to the profile WLANAPI_DOUBLE_CONNECTED names (if any), keeps profiles in
// memory, reports a connection after a connect, and appends every call to
// WLANAPI_DOUBLE_RECORD, one line each. Every profile document it is given goes, as it came, to
// a file of its own in the folder WLANAPI_DOUBLE_DOCUMENTS (profile-1.xml, profile-2.xml, ...),
// whose name the call's line gives.
#include <windows.h>

#include <wlanapi.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// One stored profile: the name taken from its document's first <name> element, and the document
// exactly as it was given.
struct Profile {
    std::wstring name;
    std::wstring xml;
};

// One offered interface; its profiles keep the order WlanGetProfileList reports and
// WlanSetProfilePosition changes.
struct Interface {
    GUID guid;
    std::vector<Profile> profiles;
    std::wstring connected; // the connected profile's name; empty when not connected
};

// Guards all the state below. DllMain initializes it on process attach, before any entry point can
// enter it through Call.
CRITICAL_SECTION lock;
// Set before the configuration is read, so load runs once per process; Call holds the lock around
// it, so two first calls cannot both read it.
bool loaded = false;
std::vector<Interface> interfaces;
std::wstring recordPath;
// The one client handle every open returns; calls with any other handle are refused. The value is
// only compared and is never dereferenced.
const HANDLE kClient = reinterpret_cast<HANDLE>(0x5157);

// A missing variable gives an empty string. When the buffer is too small, the call returns the
// size it needs, terminator included, so a value of 4096 characters or more also comes back empty.
std::wstring environment(const wchar_t* name) {
    wchar_t value[4096];
    const DWORD length = GetEnvironmentVariableW(name, value, 4096);
    return length > 0 && length < 4096 ? std::wstring(value, length) : std::wstring();
}

// Measures first with a null buffer, then converts into a string of exactly that size; an empty
// text gives an empty result.
std::string utf8(const std::wstring& text) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                          nullptr, nullptr);
    std::string result(bytes, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), bytes, nullptr,
                        nullptr);
    return result;
}

// Uses the same two passes as utf8, reading the bytes as UTF-8; seed lines come in through here.
std::wstring wide(const std::string& text) {
    const int chars = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring result(chars, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), chars);
    return result;
}

// The braced form takes 38 characters plus a terminator, which fit in 40; record lines name
// interfaces this way.
std::wstring guidText(const GUID& guid) {
    wchar_t text[40];
    StringFromGUID2(guid, text, 40);
    return text;
}

// Opens, appends and closes the record file for every line, so the file is never held open between
// calls, and shared read and write let the harness read it meanwhile. Without a path, or when the
// open fails, the line is dropped silently.
void record(const std::wstring& line) {
    if (recordPath.empty()) return;
    const std::string text = utf8(line) + "\n";
    HANDLE file =
        CreateFileW(recordPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr);
    CloseHandle(file);
}

// The text of the first element with this name, its five entities turned back.
std::wstring elementText(const std::wstring& xml, const std::wstring& element, size_t from = 0) {
    // Finds the opening tag at or after from; begin skips '<', the name and '>', so for
    // "<name>Home</name>" begin is 6. A missing opening or closing tag gives an empty text.
    const size_t start = xml.find(L"<" + element + L">", from);
    if (start == std::wstring::npos) return L"";
    const size_t begin = start + element.size() + 2;
    const size_t end = xml.find(L"</" + element + L">", begin);
    if (end == std::wstring::npos) return L"";
    static const std::pair<const wchar_t*, wchar_t> kEntities[] = {
        {L"&amp;", L'&'}, {L"&lt;", L'<'}, {L"&gt;", L'>'}, {L"&quot;", L'"'}, {L"&apos;", L'\''}};
    std::wstring text;
    // Walks the raw content and tries each entity at the current position: "A&amp;B" becomes
    // "A&B", and any other '&' is copied as it stands.
    for (size_t at = begin; at < end;) {
        bool replaced = false;
        for (const auto& entity : kEntities) {
            const size_t length = std::wcslen(entity.first);
            if (xml.compare(at, length, entity.first) != 0) continue;
            text += entity.second;
            at += length;
            replaced = true;
            break;
        }
        if (!replaced) text += xml[at++];
    }
    return text;
}

// Writes a profile document, as given, to the next free profile-N.xml of the documents folder;
// returns the file's name, or nothing without a folder.
std::wstring keepDocument(const std::wstring& xml) {
    // Without the folder variable nothing is written, and the record line ends with an empty name.
    const std::wstring folder = environment(L"WLANAPI_DOUBLE_DOCUMENTS");
    if (folder.empty()) return L"";
    const std::string bytes = utf8(xml);
    // CREATE_NEW fails on a name already taken, so numbers are tried upward until one is free:
    // with profile-1.xml and profile-2.xml present, the document goes to profile-3.xml. Any other
    // failure gives up with an empty name.
    for (int number = 1;; ++number) {
        const std::wstring name = L"profile-" + std::to_wstring(number) + L".xml";
        HANDLE file = CreateFileW((folder + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS) continue;
            return L"";
        }
        DWORD written = 0;
        // The document's UTF-8 bytes are written with no byte-order mark and no added newline.
        WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
        CloseHandle(file);
        return name;
    }
}

// A missing file leaves the interface with no profiles. Each line is one whole document read as
// UTF-8; trailing CR and LF are stripped and blank lines are skipped.
void seed(Interface& target, const std::wstring& path) {
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file) return;
    char line[65536];
    while (std::fgets(line, sizeof line, file)) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        if (text.empty()) continue;
        const std::wstring xml = wide(text);
        // The line's first <name> becomes the profile name; a line without one is stored under an
        // empty name.
        target.profiles.push_back({elementText(xml, L"name"), xml});
    }
    std::fclose(file);
}

// A null GUID, or one not configured, gives null, which every entry point turns into
// ERROR_INVALID_PARAMETER.
Interface* find(const GUID* guid) {
    if (!guid) return nullptr;
    for (Interface& candidate : interfaces)
        if (IsEqualGUID(candidate.guid, *guid)) return &candidate;
    return nullptr;
}

// Returns the first profile whose name matches exactly, case included, or null.
Profile* findProfile(Interface& owner, const std::wstring& name) {
    for (Profile& profile : owner.profiles)
        if (profile.name == name) return &profile;
    return nullptr;
}

// Reads the whole configuration on the first entry-point call, not when the DLL loads.
void load() {
    if (loaded) return;
    loaded = true;
    recordPath = environment(L"WLANAPI_DOUBLE_RECORD");
    std::wstring list = environment(L"WLANAPI_DOUBLE_INTERFACES");
    size_t start = 0;
    // Splits the list on commas and skips entries CLSIDFromString rejects, so two valid GUIDs
    // around "junk" give two interfaces, in that order. A trailing comma ends the loop, because
    // start then passes the end.
    while (start < list.size()) {
        size_t end = list.find(L',', start);
        if (end == std::wstring::npos) end = list.size();
        Interface added{};
        if (SUCCEEDED(CLSIDFromString(list.substr(start, end - start).c_str(), &added.guid)))
            interfaces.push_back(added);
        start = end + 1;
    }
    const std::wstring seedPath = environment(L"WLANAPI_DOUBLE_SEED");
    // The seed and the connected profile apply only to the first interface; the others start empty
    // and disconnected. The connected name counts only if a seeded profile carries it.
    if (!interfaces.empty() && !seedPath.empty()) {
        seed(interfaces.front(), seedPath);
        const std::wstring connected = environment(L"WLANAPI_DOUBLE_CONNECTED");
        if (findProfile(interfaces.front(), connected)) interfaces.front().connected = connected;
    }
    record(L"loaded " + std::to_wstring(interfaces.size()) + L" interfaces");
}

// Every entry point runs its body under the lock, after the configuration is read.
struct Call {
    // Takes the lock before loading, so the configuration is read once even when two threads make
    // the first call together.
    Call() {
        EnterCriticalSection(&lock);
        load();
    }
    // Leaving in the destructor releases the lock on every return path of the entry point.
    ~Call() { LeaveCriticalSection(&lock); }
};

// Zeroed, so fields left unset read as zero; the memory comes from the process heap, and
// WlanFreeMemory returns it there.
void* allocate(size_t size) {
    return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size);
}

// Copies at most capacity - 1 characters and always terminates: a 300-character text in a
// 256-character field keeps 255. Capacity must be at least 1.
void copyField(WCHAR* field, size_t capacity, const std::wstring& text) {
    const size_t length = text.size() < capacity - 1 ? text.size() : capacity - 1;
    std::memcpy(field, text.data(), length * sizeof(WCHAR));
    field[length] = 0;
}

} // namespace

// Only the lock is set up here; the configuration waits for the first call.
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) InitializeCriticalSection(&lock);
    return TRUE;
}

extern "C" {

// Like every entry point, it records before checking its arguments, so refused calls appear in the
// record too. The negotiated version simply echoes the requested one.
DWORD WINAPI WlanOpenHandle(DWORD version, PVOID, PDWORD negotiated, PHANDLE client) {
    Call call;
    record(L"WlanOpenHandle " + std::to_wstring(version));
    if (!client) return ERROR_INVALID_PARAMETER;
    if (negotiated) *negotiated = version;
    *client = kClient;
    return ERROR_SUCCESS;
}

// Closing changes no state: the same handle is still accepted afterwards.
DWORD WINAPI WlanCloseHandle(HANDLE client, PVOID) {
    Call call;
    record(L"WlanCloseHandle");
    return client == kClient ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

// Builds one block holding the count and every entry, which the caller frees with WlanFreeMemory.
// Descriptions are numbered from 1 in configured order, and each entry's state follows whether its
// interface has a connected profile.
DWORD WINAPI WlanEnumInterfaces(HANDLE client, PVOID, PWLAN_INTERFACE_INFO_LIST* list) {
    Call call;
    record(L"WlanEnumInterfaces");
    if (client != kClient || !list) return ERROR_INVALID_PARAMETER;
    auto* result = static_cast<PWLAN_INTERFACE_INFO_LIST>(allocate(
        sizeof(WLAN_INTERFACE_INFO_LIST) + interfaces.size() * sizeof(WLAN_INTERFACE_INFO)));
    result->dwNumberOfItems = DWORD(interfaces.size());
    for (size_t i = 0; i < interfaces.size(); ++i) {
        WLAN_INTERFACE_INFO& info = result->InterfaceInfo[i];
        info.InterfaceGuid = interfaces[i].guid;
        copyField(info.strInterfaceDescription, 256, L"Wi-Fi double " + std::to_wstring(i + 1));
        info.isState = interfaces[i].connected.empty() ? wlan_interface_state_disconnected
                                                       : wlan_interface_state_connected;
    }
    *list = result;
    return ERROR_SUCCESS;
}

VOID WINAPI WlanFreeMemory(PVOID memory) {
    if (memory) HeapFree(GetProcessHeap(), 0, memory);
}

// Copies the names in stored order, cut to 255 characters; an interface with no profiles gives a
// list of zero items.
DWORD WINAPI WlanGetProfileList(HANDLE client, const GUID* guid, PVOID,
                                PWLAN_PROFILE_INFO_LIST* list) {
    Call call;
    record(L"WlanGetProfileList " + (guid ? guidText(*guid) : L""));
    Interface* owner = find(guid);
    if (client != kClient || !owner || !list) return ERROR_INVALID_PARAMETER;
    const size_t count = owner->profiles.size();
    auto* result = static_cast<PWLAN_PROFILE_INFO_LIST>(
        allocate(sizeof(WLAN_PROFILE_INFO_LIST) + count * sizeof(WLAN_PROFILE_INFO)));
    result->dwNumberOfItems = DWORD(count);
    for (size_t i = 0; i < count; ++i)
        copyField(result->ProfileInfo[i].strProfileName, 256, owner->profiles[i].name);
    *list = result;
    return ERROR_SUCCESS;
}

// Copies the document, terminator included, into a separate block the caller frees with
// WlanFreeMemory; an unknown name gives ERROR_NOT_FOUND.
DWORD WINAPI WlanGetProfile(HANDLE client, const GUID* guid, LPCWSTR name, PVOID, LPWSTR* xml,
                            DWORD* flags, PDWORD access) {
    Call call;
    record(L"WlanGetProfile " + (guid ? guidText(*guid) : L"") + L" " + (name ? name : L""));
    Interface* owner = find(guid);
    if (client != kClient || !owner || !name || !xml) return ERROR_INVALID_PARAMETER;
    Profile* profile = findProfile(*owner, name);
    if (!profile) return ERROR_NOT_FOUND;
    auto* copy = static_cast<LPWSTR>(allocate((profile->xml.size() + 1) * sizeof(WCHAR)));
    std::memcpy(copy, profile->xml.c_str(), (profile->xml.size() + 1) * sizeof(WCHAR));
    *xml = copy;
    if (flags) *flags = 0;
    if (access) *access = 0x000F0000 | 0x1 | 0x2 | 0x4;
    return ERROR_SUCCESS;
}

// Removes only the first profile with the name. connected is left as it was, so a deleted
// connected profile still shows as connected.
DWORD WINAPI WlanDeleteProfile(HANDLE client, const GUID* guid, LPCWSTR name, PVOID) {
    Call call;
    record(L"WlanDeleteProfile " + (guid ? guidText(*guid) : L"") + L" " + (name ? name : L""));
    Interface* owner = find(guid);
    if (client != kClient || !owner || !name) return ERROR_INVALID_PARAMETER;
    for (auto it = owner->profiles.begin(); it != owner->profiles.end(); ++it) {
        if (it->name != name) continue;
        owner->profiles.erase(it);
        return ERROR_SUCCESS;
    }
    return ERROR_NOT_FOUND;
}

// The document is kept on disk while the record line is built, before any check, so even a refused
// call leaves its file. An existing name is replaced only when overwrite is set and keeps its
// place; a new name goes to the end.
DWORD WINAPI WlanSetProfile(HANDLE client, const GUID* guid, DWORD flags, LPCWSTR xml, LPCWSTR,
                            BOOL overwrite, PVOID, DWORD* reason) {
    Call call;
    record(L"WlanSetProfile " + (guid ? guidText(*guid) : L"") + L" flags=" +
           std::to_wstring(flags) + L" overwrite=" + std::to_wstring(overwrite ? 1 : 0) + L" " +
           (xml ? keepDocument(xml) : L""));
    Interface* owner = find(guid);
    if (client != kClient || !owner || !xml) return ERROR_INVALID_PARAMETER;
    if (reason) *reason = 0;
    // The name comes from the first <name>, by the same rule seed uses, so set and seeded profiles
    // match alike.
    const std::wstring name = elementText(xml, L"name");
    if (Profile* existing = findProfile(*owner, name)) {
        if (!overwrite) return ERROR_ALREADY_EXISTS;
        existing->xml = xml;
    } else {
        owner->profiles.push_back({name, xml});
    }
    return ERROR_SUCCESS;
}

// position counts from 0 and must lie within the current count: moving C to 0 in [A, B, C] gives
// [C, A, B].
DWORD WINAPI WlanSetProfilePosition(HANDLE client, const GUID* guid, LPCWSTR name, DWORD position,
                                    PVOID) {
    Call call;
    record(L"WlanSetProfilePosition " + (guid ? guidText(*guid) : L"") + L" " +
           (name ? name : L"") + L" " + std::to_wstring(position));
    Interface* owner = find(guid);
    if (client != kClient || !owner || !name) return ERROR_INVALID_PARAMETER;
    for (size_t i = 0; i < owner->profiles.size(); ++i) {
        if (owner->profiles[i].name != name) continue;
        if (position >= owner->profiles.size()) return ERROR_INVALID_PARAMETER;
        // Copied before the erase, because erasing invalidates references into the vector.
        Profile moved = owner->profiles[i];
        owner->profiles.erase(owner->profiles.begin() + i);
        owner->profiles.insert(owner->profiles.begin() + position, moved);
        return ERROR_SUCCESS;
    }
    return ERROR_NOT_FOUND;
}

// Only the profile name is checked; the mode is recorded (-1 without params) but not acted on. A
// name that matches no stored profile gives ERROR_NOT_FOUND, and a success replaces any earlier
// connection.
DWORD WINAPI WlanConnect(HANDLE client, const GUID* guid, const PWLAN_CONNECTION_PARAMETERS params,
                         PVOID) {
    Call call;
    // A missing profile field counts as an empty name.
    const std::wstring profile = params && params->strProfile ? params->strProfile : L"";
    record(L"WlanConnect " + (guid ? guidText(*guid) : L"") + L" mode=" +
           std::to_wstring(params ? params->wlanConnectionMode : -1) + L" " + profile);
    Interface* owner = find(guid);
    if (client != kClient || !owner || !params) return ERROR_INVALID_PARAMETER;
    if (!findProfile(*owner, profile)) return ERROR_NOT_FOUND;
    owner->connected = profile;
    return ERROR_SUCCESS;
}

// Answers only the current-connection opcode, and only while a profile is connected; any other
// opcode gives ERROR_NOT_SUPPORTED, and no connection gives ERROR_INVALID_STATE.
DWORD WINAPI WlanQueryInterface(HANDLE client, const GUID* guid, WLAN_INTF_OPCODE opcode, PVOID,
                                PDWORD size, PVOID* data, PWLAN_OPCODE_VALUE_TYPE type) {
    Call call;
    record(L"WlanQueryInterface " + (guid ? guidText(*guid) : L"") + L" " +
           std::to_wstring(opcode));
    Interface* owner = find(guid);
    if (client != kClient || !owner || !size || !data) return ERROR_INVALID_PARAMETER;
    if (opcode != wlan_intf_opcode_current_connection) return ERROR_NOT_SUPPORTED;
    if (owner->connected.empty()) return ERROR_INVALID_STATE;
    auto* result =
        static_cast<PWLAN_CONNECTION_ATTRIBUTES>(allocate(sizeof(WLAN_CONNECTION_ATTRIBUTES)));
    result->isState = wlan_interface_state_connected;
    result->wlanConnectionMode = wlan_connection_mode_profile;
    copyField(result->strProfileName, 256, owner->connected);
    // Searching from the <SSID> tag skips the profile's own <name>. A document without <SSID>
    // makes the search start at npos, so the SSID comes out empty; a connected name with no stored
    // profile becomes the SSID itself.
    const Profile* profile = findProfile(*owner, owner->connected);
    // The SSID element's name, after the profile's own name.
    const std::wstring ssid = profile
                                  ? elementText(profile->xml, L"name", profile->xml.find(L"<SSID>"))
                                  : owner->connected;
    const std::string bytes = utf8(ssid);
    DOT11_SSID& target = result->wlanAssociationAttributes.dot11Ssid;
    // Cut to the 32 bytes DOT11_SSID holds; the rest of the structure stays zero from allocate.
    target.uSSIDLength = ULONG(bytes.size() < 32 ? bytes.size() : 32);
    std::memcpy(target.ucSSID, bytes.data(), target.uSSIDLength);
    result->wlanAssociationAttributes.wlanSignalQuality = 80;
    *size = sizeof(WLAN_CONNECTION_ATTRIBUTES);
    *data = result;
    if (type) *type = wlan_opcode_value_type_query_only;
    return ERROR_SUCCESS;
}

// What the utility binds but does not use: recorded and refused.
#define REFUSED(name, ...)                                                                         \
    DWORD WINAPI name(__VA_ARGS__) {                                                               \
        Call call;                                                                                 \
        record(L## #name);                                                                         \
        return ERROR_NOT_SUPPORTED;                                                                \
    }

// Each refused entry point still takes the lock and loads the configuration, and records only its
// own name, made wide by L## #name, with no arguments.
REFUSED(WlanScan, HANDLE, const GUID*, const PDOT11_SSID, const PWLAN_RAW_DATA, PVOID)
REFUSED(WlanRegisterNotification, HANDLE, DWORD, BOOL, WLAN_NOTIFICATION_CALLBACK, PVOID, PVOID,
        PDWORD)
REFUSED(WlanGetAvailableNetworkList, HANDLE, const GUID*, DWORD, PVOID,
        PWLAN_AVAILABLE_NETWORK_LIST*)
REFUSED(WlanGetNetworkBssList, HANDLE, const GUID*, const PDOT11_SSID, DOT11_BSS_TYPE, WINBOOL,
        PVOID, PWLAN_BSS_LIST*)
REFUSED(WlanDisconnect, HANDLE, const GUID*, PVOID)
REFUSED(WlanSetInterface, HANDLE, const GUID*, WLAN_INTF_OPCODE, DWORD, const PVOID, PVOID)
REFUSED(WlanReasonCodeToString, DWORD, DWORD, PWCHAR, PVOID)
REFUSED(WlanSaveTemporaryProfile, HANDLE, const GUID*, LPCWSTR, LPCWSTR, DWORD, BOOL, PVOID)

} // extern "C"
