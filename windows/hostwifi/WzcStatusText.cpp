/*
 * Turns a provisioning status into a log line by position in one table, where entry n-1 belongs to
 * status n. Inserting or removing a line therefore shifts every meaning after it.
 */
#include "hostwifi/WzcStatusText.h"

namespace hostwifi {

namespace {
// Statuses 1 to 26 are the WZC error names and 27 to 36 are described in words. For example,
// status 27, on which WzcInstaller retries, gives the line about the SSID already being among the
// preferred networks.
const char* const kMeanings[] = {
    "WZC_PROFILE_XML_ERROR_NO_VERSION",
    "WZC_PROFILE_XML_ERROR_BAD_VERSION",
    "WZC_PROFILE_XML_ERROR_UNSUPPORTED_VERSION",
    "WZC_PROFILE_XML_ERROR_SSID_NOT_FOUND",
    "WZC_PROFILE_XML_ERROR_BAD_SSID",
    "WZC_PROFILE_XML_ERROR_CONNECTION_TYPE",
    "WZC_PROFILE_XML_ERROR_AUTHENTICATION",
    "WZC_PROFILE_XML_ERROR_ENCRYPTION",
    "WZC_PROFILE_XML_ERROR_KEY_PROVIDED_AUTOMATICALLY",
    "WZC_PROFILE_XML_ERROR_1X_ENABLED",
    "WZC_PROFILE_XML_ERROR_EAP_METHOD",
    "WZC_PROFILE_XML_ERROR_BAD_KEY_INDEX",
    "WZC_PROFILE_XML_ERROR_KEY_INDEX_RANGE",
    "WZC_PROFILE_XML_ERROR_BAD_NETWORK_KEY",
    "WZC_PROFILE_CONFIG_ERROR_INVALID_AUTH_FOR_CONNECTION_TYPE",
    "WZC_PROFILE_CONFIG_ERROR_INVALID_ENCRYPTION_FOR_AUTHMODE",
    "WZC_PROFILE_CONFIG_ERROR_KEY_REQUIRED",
    "WZC_PROFILE_CONFIG_ERROR_KEY_INDEX_REQUIRED",
    "WZC_PROFILE_CONFIG_ERROR_KEY_INDEX_NOT_APPLICABLE",
    "WZC_PROFILE_CONFIG_ERROR_1X_NOT_ALLOWED",
    "WZC_PROFILE_CONFIG_ERROR_1X_NOT_ALLOWED_KEY_REQUIRED",
    "WZC_PROFILE_CONFIG_ERROR_1X_NOT_ENABLED_KEY_PROVIDED",
    "WZC_PROFILE_CONFIG_ERROR_EAP_METHOD_REQUIRED",
    "WZC_PROFILE_CONFIG_ERROR_EAP_METHOD_NOT_APPLICABLE",
    "WZC_PROFILE_CONFIG_ERROR_WPA_NOT_SUPPORTED",
    "WZC_PROFILE_CONFIG_ERROR_WPA_ENCRYPTION_NOT_SUPPORTED",
    "A network with this SSID is already among the preferred networks.",
    "Memory could not be allocated for the profile.",
    "The 802.1X settings of the adapter could not be read.",
    "The 802.1X settings of the adapter could not be written.",
    "The wireless configuration of the adapter could not be written.",
    "This system does not support wireless provisioning.",
    "The XML document could not be loaded.",
    "The provisioning schema could not be loaded.",
    "The XML document does not match the provisioning schema.",
    "The provisioning service failed internally.",
};
} // namespace

std::vector<std::string> wzcStatusMeaning(int status) {
    // The count comes from the array, so the accepted range always follows the table's length,
    // which is 36 here.
    constexpr int kCount = int(sizeof kMeanings / sizeof kMeanings[0]);
    // Success (0) and negative values such as -1 give no lines. Status 36 reads kMeanings[35].
    if (status < 1 || status > kCount) return {};
    return {kMeanings[status - 1]};
}

} // namespace hostwifi
