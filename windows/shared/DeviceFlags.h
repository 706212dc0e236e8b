#pragma once
// Flags the main form owns and shares below the windows: device presence and the reset set them,
// the notices and the windows that ask questions read them and leave their answers here.
namespace shared {

struct DeviceFlags {
    // Device events, set by the device-change handling and the reset.
    bool resetInProgress = false;
    bool routerGone = false;
    int deviceChangeCount = 0;
    // True while the connection-trouble notice is shown.
    bool connectionTrouble = false;

    // Answers left for callers that show the message dialog modally.
    bool connectConfirmed = false;
    bool retryProfilesConfirmed = false;
    bool firmwareUpgradeConfirmed = false;
    // Set by the advanced window's Import button; decides how the import question ends.
    bool importFromAdvancedWindow = false;
};

} // namespace shared
