#pragma once
// Tabbed pages. Changing the active page runs the old sheet's onExit, then the new sheet's
// onShow; a page picked by the user also runs the page control's onChange. Hiding the active
// sheet's tab moves to the next visible one.
#include "kit/Control.h"

#include <functional>
#include <vector>

namespace kit {

class PageControl;

class TabSheet : public Control {
  public:
    TabSheet(Form& form, std::string name, PageControl& pages);
    ~TabSheet() override;

    PageControl& pageControl() const { return pages_; }
    bool tabVisible() const { return tabVisible_; }
    void setTabVisible(bool visible);
    bool active() const;

    std::function<void()> onShow;
    std::function<void()> onExit;

  private:
    PageControl& pages_;
    bool tabVisible_ = true;
};

class PageControl : public Control {
  public:
    using Control::Control;

    const std::vector<TabSheet*>& pages() const { return pages_; }
    TabSheet* activePage() const { return active_; }
    // From code: no onChange.
    void setActivePage(TabSheet* page);
    int activePageIndex() const;
    // User entry point: picks the page's tab (only a visible tab of this control).
    void selectTab(TabSheet& page);
    // User entry point (Ctrl+Tab, Ctrl+Shift+Tab): picks the next or previous visible tab,
    // round from the last to the first.
    void turnPage(bool backwards);

    std::function<void()> onChange;

  private:
    friend class TabSheet;
    void addPage(TabSheet& page);
    void removePage(TabSheet& page);
    void tabVisibilityChanged(TabSheet& page);

    std::vector<TabSheet*> pages_;
    TabSheet* active_ = nullptr;
};

} // namespace kit
