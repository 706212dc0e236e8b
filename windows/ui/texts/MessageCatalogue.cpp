/*
 * Holds the texts of messages that are not tied to a control, addressed by the Msg enumeration.
 * The key list fixes the numbering: a message's Msg value is its position in the list. So find,
 * key and the texts array all depend on the list matching the enumeration entry for entry.
 * Construction fills every text from the key table's English, and language texts come in later
 * through set, as reloadProfileImportQuestion does for Mesg2_Error25.
 */
#include "ui/texts/MessageCatalogue.h"

#include "ui/texts/KeyTable.h"

#include <vector>

namespace ui {

namespace {

// A function-local static, built on first use and kept until the program ends, so key() can return
// references into it. Each name must also be a key in the key table, since setEnglish uses
// findTextKey's result without a null check.
const std::vector<std::string>& catalogueKeys() {
    // Positions run from 0. For example, Mesg2_Error25 sits at position 70 and LabLinkTail, the
    // last of 102 entries, sits at 101. Inserting a name anywhere shifts every later Msg value.
    static const std::vector<std::string> keys = {"MenuUpgrateUtility",
                                                  "FormMesg->Caption",
                                                  "Mesg_ResetDefault1",
                                                  "Mesg_ResetDefault2",
                                                  "Mesg_ResetDefault3",
                                                  "Mesg_ResetDefault4",
                                                  "Mesg_UpgradeUtility1",
                                                  "Mesg_UpgradeUtility2",
                                                  "Mesg_UpgradeFW1",
                                                  "Mesg_UpgradeFW2",
                                                  "Mesg_UpgradeFW3",
                                                  "Mesg_Setting1",
                                                  "Mesg_Connecting1",
                                                  "LabSiteSurveyMsg1Conn",
                                                  "LabSiteSurveyMsg1NotConn",
                                                  "LabSiteSurveyMsg1Connecting",
                                                  "LabSiteSurveyMsg1Disconnecting",
                                                  "LabSiteSurveyMsg1WANConn",
                                                  "LabSiteSurveyMsg1CannotSiteSurvey",
                                                  "LabSiteSurveyMsg2NoWireless",
                                                  "LabSiteSurveyMsg2Wireless",
                                                  "LabSiteSurveyMsg2WANConnect",
                                                  "LabSiteSurveyMsg2WANIP",
                                                  "SiteSurveybtnConnect",
                                                  "SiteSurveybtnDisconnect",
                                                  "SiteSurveySecurityType",
                                                  "SiteSurveyChannel",
                                                  "SiteSurveyUnsecured",
                                                  "LabConnectPathwiseWireless",
                                                  "LabConnectPathwiseUsb",
                                                  "LabConnectInternetEthernet",
                                                  "LabConnectInternetWireless",
                                                  "LabConnectInternetWirelessNotConn",
                                                  "LabInitializingMsg",
                                                  "LabSearchingMsg",
                                                  "GroupBoxWireless->Caption",
                                                  "GroupBoxEthernet",
                                                  "LabGuestSSIDMsgEnable",
                                                  "LabGuestSSIDMsgEnable2",
                                                  "LabGuestSSIDMsgDisable",
                                                  "Mesg2_Error1",
                                                  "Mesg2_Error2",
                                                  "Mesg2_Success1",
                                                  "Mesg2_Fail1",
                                                  "Mesg2_Error3",
                                                  "Mesg2_Error4",
                                                  "Mesg2_Error5",
                                                  "Mesg2_Success2",
                                                  "Mesg2_Fail2",
                                                  "Mesg2_Success3",
                                                  "Mesg2_Fail3",
                                                  "Mesg2_Error6",
                                                  "Mesg2_Error7",
                                                  "Mesg2_Error8",
                                                  "Mesg2_Error9",
                                                  "Mesg2_Error10",
                                                  "Mesg2_Error11",
                                                  "Mesg2_Error12",
                                                  "Mesg2_Error13",
                                                  "Mesg2_Error14",
                                                  "Mesg2_Error15",
                                                  "Mesg2_Error16",
                                                  "Mesg2_Error17",
                                                  "Mesg2_Error18",
                                                  "Mesg2_Error19",
                                                  "Mesg2_Error20",
                                                  "Mesg2_Error21",
                                                  "Mesg2_Error22",
                                                  "Mesg2_Error23",
                                                  "Mesg2_Error24",
                                                  "Mesg2_Error25",
                                                  "Mesg2_Error26",
                                                  "Mesg2_Error27",
                                                  "Mesg2_Error28",
                                                  "Mesg2_Error29",
                                                  "Mesg2_Error30",
                                                  "Mesg2_Error31",
                                                  "Mesg2_Error32",
                                                  "Mesg2_Error33",
                                                  "Mesg2_Error34",
                                                  "LabConnectKeyMsgType",
                                                  "LabConnectKeyMsgMismatch",
                                                  "LabTypeSecurity",
                                                  "LabTypeEncrypt",
                                                  "FormApproveNotice->Caption",
                                                  "LabApproveNoticeMsg1->Caption",
                                                  "btnIgnore->Caption",
                                                  "LabOperationModeMsgBridge",
                                                  "LabOperationModeMsgRouter",
                                                  "BalloonCaption",
                                                  "BalloonContent",
                                                  "LabBridgeModeMsgSurvey",
                                                  "LabRouterModeMsgSurvey",
                                                  "Check_Msg1",
                                                  "Check_Msg2",
                                                  "Check_Msg3",
                                                  "Check_Msg4",
                                                  "Check_Error1",
                                                  "Check_Error2",
                                                  "SupervisorCode_Error1",
                                                  "SupervisorCode_Error2",
                                                  "LabLinkTail"};
    // The same vector is returned on every call, so keys are compared and indexed against one
    // list.
    return keys;
}

} // namespace

// Every message has its English text from the start, so a message shown before any language is
// loaded is never empty.
MessageCatalogue::MessageCatalogue() {
    setEnglish();
}

void MessageCatalogue::setEnglish() {
    // Walks texts_ and reads the key list at the same index, so the list must have at least as
    // many names as texts_ has slots.
    for (std::size_t i = 0; i < texts_.size(); ++i)
        texts_[i] = findTextKey(catalogueKeys()[i])->english;
}

// The reference points into the static list and stays valid for the program's life.
const std::string& MessageCatalogue::key(Msg id) {
    return catalogueKeys()[index(id)];
}

// A linear, case-sensitive search that returns the first matching position. The position is cast
// straight to Msg, so find("Mesg2_Error25") gives Msg value 70. Names not in the list give
// nullopt.
std::optional<Msg> MessageCatalogue::find(const std::string& key) {
    const auto& keys = catalogueKeys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return static_cast<Msg>(i);
    return std::nullopt;
}

} // namespace ui
