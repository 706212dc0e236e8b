#pragma once
// The message dialog: an icon, a text and a button set chosen by which catalogue message it
// shows; Yes, No, OK and Retry act on that message, known by its entry, never by its text
// (two entries may read the same in a language).
#include "kit/Button.h"
#include "kit/CheckBox.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/Picture.h"
#include "ui/notices/NoticeFlags.h"
#include "ui/notices/PendingAction.h"
#include "ui/texts/MessageCatalogue.h"

#include <optional>
#include <string>

namespace platform {
class Registry;
}

namespace ui {

class TFormMesg;

// Icon kinds; any other number shows the information icon.
enum MessageKind {
    kMessageInformation = 1,
    kMessageQuestion = 2,
    kMessageWarning = 3,
    kMessageError = 4
};

struct Mesg2Services {
    platform::Registry& registry;
    // The utility's settings key under HKEY_LOCAL_MACHINE ("ReadDisconnectInfo").
    std::string settingsKeyPath;
};

// What the message dialog's answers start in the rest of the utility.
class Mesg2Host {
  public:
    virtual ~Mesg2Host() = default;
    virtual void log(const std::string& text) = 0;
    virtual void setGuestNotificationTimer(bool running) = 0;
    virtual void closeAdvancedWindow() = 0;
    virtual void closeSiteSurvey() = 0;
    // As a click on the tray icon does.
    virtual void openSiteSurvey() = 0;
    virtual void startReinstall() = 0;
    virtual void switchAdapterToDhcp() = 0;
    virtual void deleteSelectedProfile() = 0;
    // Shows the profile edit dialog with its SSID field disabled.
    virtual void editProfileKeepingSsid() = 0;
    virtual void sendResetDefault() = 0;
    // Hands the computer's Wi-Fi profiles to the router.
    virtual void importProfiles() = 0;
    // After an import from the advanced window: its outcome, then the profile list again.
    virtual void refreshProfilePage() = 0;
    // Sends the private network change without waiting for its result.
    virtual void sendPrivateNetworkChange() = 0;
    virtual bool privateSsidEditOpen() = 0;
    virtual void restoreHideSsidChoice() = 0;
};

class TFormMesg2 : public kit::Form {
  public:
    TFormMesg2(const MessageCatalogue& catalogue, NoticeFlags& flags, PendingActions& pending,
               Mesg2Host& host, TFormMesg& progress, Mesg2Services services);

    // Exactly one icon is visible.
    void setKind(int kind);
    // Shows a catalogue message with the icon of `kind`; a modal one returns once answered.
    // The buttons follow from the message (see FormShow).
    void showMessage(Msg entry, int kind, bool modal);
    // The connection-failure message: `failure` (Mesg2_Error9 or Mesg2_Error10), a line break
    // and Mesg2_Error15, with Retry and Close.
    void showConnectionFailure(Msg failure, int kind, bool modal);
    // A message built from entries and data: OK only, and no answer acts on it.
    void showText(const std::string& text, int kind, bool modal);

    void FormShow();
    void FormClose();
    void btnYesClick();
    void btnNoClick();
    // Close shares this handler.
    void btnOKClick();
    void btnRetryClick();
    void FormKeyDown(int& key);

    kit::Label LabMsg1{*this, {"LabMsg1", {36, 7, 197, 48}}};
    // One icon at a time, all in one place.
    kit::Picture ImageOK{*this, {"ImageOK", {7, 7, 22, 22}}};
    kit::Picture ImageConfirmation{*this, {"ImageConfirmation", {7, 7, 22, 22}}};
    kit::Picture ImageWarning{*this, {"ImageWarning", {7, 7, 22, 22}}};
    kit::Picture ImageError{*this, {"ImageError", {7, 7, 22, 22}}};
    // One button set at a time: OK, Yes and No, or Retry and Close.
    kit::Button btnOK{*this, {"btnOK", {95, 76, 50, 14}}};
    kit::Button btnYes{*this, {"btnYes", {68, 76, 50, 14}}};
    kit::Button btnNo{*this, {"btnNo", {122, 76, 50, 14}}};
    kit::Button btnRetry{*this, {"btnRetry", {68, 76, 50, 14}}};
    kit::Button btnClose{*this, {"btnClose", {122, 76, 50, 14}}};
    kit::CheckBox CBDonotShow{*this, {"CBDonotShow", {36, 60, 197, 10}}};

  private:
    // What is shown, as the buttons and answers know it: a catalogue entry, the connection-
    // failure message built on one, or neither for a text of data.
    struct Shown {
        std::optional<Msg> entry;
        bool connectionFailure = false;
    };
    void present(const std::string& text, Shown shown, int kind, bool modal);
    bool shows(Msg entry) const;
    bool showsAnyOf(std::initializer_list<Msg> entries) const;
    void showButtons(bool ok, bool yesNo, bool retryClose);
    void closeMainWindows(const std::string& logLine);
    void importProfiles();
    void resetDevice();
    void rememberDoNotShow();

    const MessageCatalogue& catalogue_;
    NoticeFlags& flags_;
    PendingActions& pending_;
    Mesg2Host& host_;
    TFormMesg& progress_;
    Mesg2Services services_;
    bool answered_ = true; // Yes or No was pressed since the message was shown
    Shown shown_;
};

} // namespace ui
