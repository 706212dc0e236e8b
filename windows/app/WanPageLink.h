#pragma once
// The utility's side of the Ethernet WAN page.
#include "app/AdvancedPageLink.h"
#include "app/MessageTextLink.h"
#include "ui/advanced/pages/WanPage.h"

class WanPageLink : public AdvancedPageLink<ui::WanPageHost> {
  public:
    using AdvancedPageLink::AdvancedPageLink;
    void showMessageText(const std::string& text, int kind) override {
        message_text::show(this->app_, text, kind);
    }
};
