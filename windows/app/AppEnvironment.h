#pragma once
// What the program gets from the system it runs on: the Win32 set in Pathwise.exe, fakes in
// tests and in the headless run.
#include "kit/MessageHook.h"
#include "platform/HttpClient.h"
#include "platform/Services.h"
#include "platform/hostnet/HostNetServices.h"
#include "platform/wifi/WifiServices.h"
#include "shell/HelperWindows.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kit {
class Form;
}

using kit::MessageHook;

struct AppEnvironment {
    platform::Services services;
    platform::HostNetServices hostNet;
    ThreadWindows& threadWindows;
    platform::HttpClientFactory httpClients;
    std::string languageFilePath;
    // Routes the main form's other window messages (the site survey request of a second start,
    // the end of the session, device changes) to the hook.
    std::function<void(kit::Form& mainForm, MessageHook hook)> installMessageHook;
    std::function<void(const char* what)> showException;
    // The computer's own Wi-Fi; without it host Wi-Fi control is not part of the run.
    platform::WifiServices* wifi = nullptr;
};
