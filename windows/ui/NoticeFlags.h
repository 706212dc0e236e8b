#pragma once
// State the notice dialogs share with the main form and the windows that ask questions.
namespace ui {

struct NoticeFlags {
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

} // namespace ui
