#include "app/AdvancedWindowLink.h"

#include "app/Pathwise.h"
#include "shell/MainFormSeams.h"

namespace {
constexpr char kMissingWindow[] = "advanced settings window";
}

void AdvancedWindowLink::showCentred() {
    logMissingFeature(kMissingWindow);
}

void AdvancedWindowLink::showPage(AdvancedPage) {
    logMissingFeature(kMissingWindow);
}

std::string AdvancedWindowLink::privateSsid() {
    return app_.siteSurveyLink.privateSsid();
}

bool AdvancedWindowLink::privateHidden() {
    return false;
}

bool AdvancedWindowLink::guestKnown() {
    return !guestSsid().empty();
}

void AdvancedWindowLink::fillGuest(const std::optional<channel::GuestNetwork>& guest) {
    // A failed read leaves the name empty and the guest network enabled.
    channel::GuestNetwork filled;
    filled.wl_enabled = 1;
    guest_ = guest.value_or(filled);
}

std::string AdvancedWindowLink::guestSsid() {
    return guest_ ? guest_->wl_ssid : std::string();
}

bool AdvancedWindowLink::guestHidden() {
    return guest_ && guest_->wl_hidden != 0;
}

std::optional<bool> AdvancedWindowLink::radioOn() {
    return radioOn_;
}

void AdvancedWindowLink::storeRadio(bool on) {
    radioOn_ = on;
}

void AdvancedWindowLink::choose(AdvancedChoice) {
    logMissingFeature(kMissingWindow);
}
