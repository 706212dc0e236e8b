#pragma once
// A page of the advanced settings window on a test form, beside one other page so that it can
// be left and shown again; the channel runs on virtual time against a scripted router.
#include "ChannelFixture.h"
#include "kit/EventLoop.h"
#include "kit/Form.h"
#include "kit/PageControl.h"
#include "ui/advanced/AdvancedPage.h"
#include "ui/texts/MessageCatalogue.h"

#include <string>

// A parameter of a request's query ("" when it has none).
inline std::string requestParam(const std::string& url, const std::string& name) {
    const size_t at = url.find(name + "=");
    if (at == std::string::npos) return {};
    const size_t start = at + name.size() + 1;
    return url.substr(start, url.find('&', start) - start);
}

class AdvancedPageTest : public ChannelTest {
  protected:
    explicit AdvancedPageTest(const char* sheetName) : sheet(form, sheetName, pages) {}

    // Lets the page's worker run, through the channel's cool-down after a failure.
    void settle() {
        kit::waitForWorkers();
        time.advance(5000);
        kit::waitForWorkers();
    }
    void showPage() {
        pages.setActivePage(&other);
        pages.setActivePage(&sheet);
        settle();
    }
    int sent(const std::string& action) {
        int count = 0;
        for (const platform::HttpRequest& request : http.requests())
            if (requestParam(request.url, "action_mode") == action) ++count;
        return count;
    }

    kit::Form form{"TFormAdvanced"};
    kit::PageControl pages{form, "PageControlAdvanced"};
    kit::TabSheet other{form, "TabSheetWirelessSetting", pages};
    kit::TabSheet sheet;
    ui::MessageCatalogue catalogue;
    ui::AdvancedFlags flags;
};
