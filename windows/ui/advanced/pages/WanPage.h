#pragma once
// The Ethernet WAN page of the advanced settings window: the connection type (automatic IP,
// static IP, PPPoE), the DNS server, the static addresses and the PPPoE account, sent together
// with set_wan_info. The PPPoE dialog holds the further PPPoE settings.
#include "channel/Channel.h"
#include "kit/Button.h"
#include "kit/CheckBox.h"
#include "kit/DottedAddressEdit.h"
#include "kit/Edit.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/PageControl.h"
#include "kit/RadioButton.h"
#include "ui/advanced/AdvancedPage.h"
#include "ui/edits/PppoeAdvancedSettings.h"
#include "ui/texts/MessageCatalogue.h"
#include "ui/texts/MessageTextHost.h"

namespace ui {

class WanPageHost : public AdvancedPageHost, public MessageTextHost {};

class WanPage {
  public:
    // Its handlers only show and hide controls or send on the user's click, so the window's
    // loading and full-refresh flags hold nothing back here.
    WanPage(kit::Form& form, kit::TabSheet& sheet, channel::Channel& channel,
            const MessageCatalogue& catalogue, WanPageHost& host, AdvancedFlags& flags,
            TFormPPPoEAdvancedSettings& pppoe);

    static constexpr int kTypeGroup = 1;
    static constexpr int kDnsGroup = 2;

    kit::Label LabWANType;
    kit::RadioButton RBWANAutomatic;
    kit::RadioButton RBWANStatic;
    kit::RadioButton RBWANPPPoE;
    kit::Label LabDNSAuto;
    kit::RadioButton RBDNSAutoYes;
    kit::RadioButton RBDNSAutoNo;
    kit::Label LabWANIPAddr;
    kit::DottedAddressEdit WANIPAddrMemo;
    kit::Label LabWANMask;
    kit::DottedAddressEdit WANMaskMemo;
    kit::Label LabGateway;
    kit::DottedAddressEdit GatewayMemo;
    kit::Label LabDNS1Static;
    kit::DottedAddressEdit DNS1StaticMemo;
    kit::Label LabDNS1Auto;
    kit::DottedAddressEdit DNS1AutoMemo;
    kit::Label LabPPPoEUserName;
    kit::Edit EdtPPPoEUserName;
    kit::Label LabPPPoEPassword;
    kit::Edit PasswordEdtPPPoEPassword;
    kit::Edit EdtPPPoEPassword;
    kit::CheckBox RBShowPassword;
    kit::Label LabMoreConfig;
    kit::Button btnWANApply;

    // The full refresh, on its worker thread: get_wan_info, the page and the PPPoE dialog
    // filled on the UI thread, then the page is ready and the type handler runs once.
    void refreshFromRouter();
    // The window closed: the page waits for the next full refresh.
    void windowClosed();
    bool ready() const { return ready_; }

    void RBWANAutomaticClick();
    void RBShowPasswordClick();
    void EdtPPPoEPasswordExit();
    void PasswordEdtPPPoEPasswordExit();
    void LabMoreConfigClick();
    void btnWANApplyClick();

  private:
    void fill(bool read, const channel::WanSettings& wan);
    void showPasswordField();
    // The settings Apply sends for the checked type; false when a field was refused.
    bool settingsToSend(channel::WanSettings& wan);

    channel::Channel& channel_;
    const MessageCatalogue& catalogue_;
    WanPageHost& host_;
    TFormPPPoEAdvancedSettings& pppoe_;
    bool ready_ = false;
    bool routerValuesShown_ = false; // the last read succeeded and filled the page
};

} // namespace ui
