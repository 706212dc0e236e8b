#pragma once
// What the tray menu reads from and asks of the advanced settings window.
#include "channel/DeviceState.h"

#include <optional>
#include <string>

enum class AdvancedPage { WirelessSetting, GuestManagement, GuestAccessSetting, MacClone };

// The window's radio buttons the menu's toggles check; each runs the window's own click
// handling, which sends the change.
enum class AdvancedChoice {
    HidePrivateSsid,  // RBHidePrivateSSIDEnable
    ShowPrivateSsid,  // RBHidePrivateSSIDDisable
    HideGuestSsid,    // RBHideGuestSSIDEnable
    ShowGuestSsid,    // RBHideGuestSSIDDisable
    EnableGuestSsid,  // RBGuestSSIDEnable, and the Guest Management page shown
    DisableGuestSsid, // RBGuestSSIDDisable, and that page hidden
    RadioOn,          // RBRadioOn
    RadioOff,         // RBRadioOff
};

class AdvancedWindow {
  public:
    virtual ~AdvancedWindow() = default;
    // Advanced Settings: centred on the screen on its Wireless Setting page, foreground and
    // topmost.
    virtual void showCentred() = 0;
    // Guest Management also sets the main form's opened-on-Guest-Management flag; the MAC clone
    // page opens with "Send MAC address automatically" chosen and its address field emptied.
    virtual void showPage(AdvancedPage page) = 0;
    virtual std::string privateSsid() = 0;
    virtual bool privateHidden() = 0;
    // Whether the guest area holds a network name yet; a failed read leaves it without one.
    virtual bool guestKnown() = 0;
    // Fills the guest area from a get_guest reply, or with none after a failed read.
    virtual void fillGuest(const std::optional<channel::GuestNetwork>& guest) = 0;
    virtual std::string guestSsid() = 0;
    virtual bool guestHidden() = 0;
    // The wireless signal's "On" or "Off", none while neither is chosen.
    virtual std::optional<bool> radioOn() = 0;
    // Chooses "On" or "Off" without the window's radio handling, and stores the state.
    virtual void storeRadio(bool on) = 0;
    virtual void choose(AdvancedChoice choice) = 0;
};
