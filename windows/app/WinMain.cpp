// Pathwise.exe: the tray utility with the system's own services and real windows.
#include "app/Pathwise.h"
#include "app/RepairEntry.h"
#include "app/SingleInstanceEntry.h"
#include "hostnet/RepairRequest.h"
#include "kit/Control.h"
#include "kit/win32/Win32Kit.h"
#include "platform/hostnet/win32/Win32HostNetServices.h"
#include "platform/http/SystemHttp.h"
#include "platform/wifi/win32/Win32WifiServices.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Services.h"
#include "shell/DebugLog.h"
#include "shell/win32/Win32ThreadWindows.h"

#include "res/app/PictureIds.h"

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

namespace {

// "Linkdesk.txt" lives beside the program.
std::string languageFileBesideProgram() {
    // GetModuleFileNameW returns the number of characters it copied, so the wide string takes
    // exactly that length and not the whole buffer.
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    // Keeps the text up to and including the last backslash. With no backslash, npos + 1 wraps to
    // 0, which erases everything and leaves the bare file name.
    folder.erase(folder.find_last_of(L'\\') + 1);
    folder += L"Linkdesk.txt";
    // A length of -1 makes the count include the terminating null. The string is therefore one
    // byte shorter, and the second call's null lands on the string's own terminator. A failed
    // count gives an empty string.
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, folder.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(bytes > 0 ? bytes - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, folder.c_str(), -1, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

// The pictures the program carries (the site survey window's and the Mode page's), by control
// and image index; 0 when it has none.
int surveyPicture(const std::string& name, int index) {
    // Signal bars 0 to 9 map to consecutive resources; for example, index 3 gives
    // PATHWISE_SIGNAL_FIRST + 3. Any other index gives 0, so the caller falls back to the
    // application icon.
    if (name == "WirelessListView")
        return index >= 0 && index < 10 ? PATHWISE_SIGNAL_FIRST + index : 0;
    if (name == "spPngImageComputer") return PATHWISE_PICTURE_COMPUTER;
    if (name == "spPngImageRouter") return PATHWISE_PICTURE_ROUTER;
    // Index 1 shows the broken link; every other index shows the working link.
    if (name == "spPngImageConnectPathwise" || name == "spPngImageConnectInternet")
        return index == 1 ? PATHWISE_PICTURE_LINK_BROKEN : PATHWISE_PICTURE_LINK_UP;
    if (name == "spPngImageConnectPathwise1") return PATHWISE_PICTURE_LINK_BROKEN;
    if (name == "spPngImageEarth") return PATHWISE_PICTURE_EARTH;
    if (name == "spPngImageGrayEarth") return PATHWISE_PICTURE_EARTH_GREY;
    if (name == "ImageEth_USB" || name == "ImageEth_Wireless") return PATHWISE_PICTURE_ETHERNET;
    static const char* const kModePictures[] = {
        "ImageEthRouterOn",       "ImageEthRouterOff",       "ImageEthAdapterOn",
        "ImageEthAdapterOff",     "ImageWirelessHotspotOn",  "ImageWirelessHotspotOff",
        "ImageWirelessAdapterOn", "ImageWirelessAdapterOff",
    };
    // A name's position in kModePictures is its offset from PATHWISE_PICTURE_MODE_FIRST. For
    // example, "ImageWirelessHotspotOn" at position 4 gives MODE_FIRST + 4, so reordering the list
    // changes which picture each control gets.
    for (int i = 0; i < 8; ++i)
        if (name == kModePictures[i]) return PATHWISE_PICTURE_MODE_FIRST + i;
    return 0;
}

// The images the windows show: the notices' kinds as the system's own icons, the site survey
// window's own pictures, everything else (tray icon, the supervisor code picture) as the
// program's icon. The numbers are the system icons IDI_ERROR, IDI_QUESTION, IDI_WARNING and
// IDI_INFORMATION, which the headers only give in their narrow form. List views take their
// pictures small.
kit::win32::IconSource iconsFrom(HINSTANCE instance) {
    // The application icon is loaded once, captured by the lambda, and returned for every control
    // that none of the checks below match.
    const HICON application = LoadIconW(instance, MAKEINTRESOURCEW(1));
    return [application, instance](const kit::Control& control, int index) -> HICON {
        const std::string& name = control.name();
        if (name == "ImageOK") return LoadIconW(nullptr, MAKEINTRESOURCEW(32516));
        if (name == "ImageConfirmation") return LoadIconW(nullptr, MAKEINTRESOURCEW(32514));
        if (name == "ImageWarning") return LoadIconW(nullptr, MAKEINTRESOURCEW(32515));
        if (name == "ImageError") return LoadIconW(nullptr, MAKEINTRESOURCEW(32513));
        // A result of 0 from surveyPicture means the program has no picture for that control, so
        // it falls through to the application icon.
        if (const int picture = surveyPicture(name, index)) {
            // The list view asks for the small-icon width as both width and height. Other controls
            // pass 0 with LR_DEFAULTSIZE, which gives the system's default icon size. With
            // LR_SHARED the system owns the handle, so it must not be destroyed.
            const int small = name == "WirelessListView" ? GetSystemMetrics(SM_CXSMICON) : 0;
            return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(picture), IMAGE_ICON,
                                                 small, small,
                                                 LR_SHARED | (small ? 0 : LR_DEFAULTSIZE)));
        }
        return application;
    };
}

// The arguments after the program's name.
std::vector<std::string> commandLineArguments() {
    // CommandLineToArgvW splits the whole command line, and its first word is the program, so
    // copying starts at 1. A null result gives an empty list. The array is released with
    // LocalFree, as that call requires.
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; words && i < count; ++i)
        arguments.push_back(platform::fromWide(words[i]));
    if (words) LocalFree(words);
    return arguments;
}

// Reports an error text in an ownerless message box. It is handed both to the environment and to
// the single-instance runner.
void showException(const char* what) {
    MessageBoxA(nullptr, what, "Pathwise", MB_OK | MB_ICONERROR);
}

} // namespace

// The platform services are built first and live for the whole of WinMain, and debug logging is
// routed before anything else runs. A repair command line runs the repair and returns its result
// without the window kit or the single-instance guard. Otherwise the tray utility runs inside
// RunAsSingleInstance, and its result is WinMain's return value.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    platform::Win32Services system;
    platform::Win32HostNetServices hostNet;
    platform::Win32WifiServices wifi;
    // Kept as a named local because the environment receives its address.
    platform::WifiServices wifiServices = wifi.services();
    setDebugLogOutput(&system.debugOutput);
    const std::vector<std::string> arguments = commandLineArguments();
    if (hostnet::isRepairCommandLine(arguments)) {
        platform::HostNetServices hostNetServices = hostNet.services();
        return RunRepair(system.registry, system.systemInfo, hostNetServices, wifiServices,
                         arguments);
    }
    Win32ThreadWindows threadWindows;
    return RunAsSingleInstance(
        system.singleInstance,
        [&] {
            // The window kit and its icon source are installed before the Pathwise is constructed
            // and run.
            kit::win32::install(instance);
            kit::win32::setIconSource(iconsFrom(instance));
            AppEnvironment environment{system.services(),
                                       hostNet.services(),
                                       threadWindows,
                                       platform::systemHttpClients(),
                                       languageFileBesideProgram(),
                                       [](kit::Form& form, MessageHook hook) {
                                           kit::win32::setMessageHook(form, std::move(hook));
                                       },
                                       showException,
                                       &wifiServices};
            Pathwise app(environment);
            return app.run();
        },
        showException);
}
