/*
 * Keeps a page control's list of sheets and its active sheet in step. Each sheet registers itself
 * when built and unregisters when destroyed, so the list holds pointers it does not own.
 * setActivePage runs the old sheet's onExit and the new sheet's onShow around the switch.
 * selectTab and turnPage add the user-side checks and onChange on top of it, and
 * tabVisibilityChanged moves the selection off a sheet whose tab was hidden.
 */
#include "kit/PageControl.h"

#include <algorithm>

namespace kit {

TabSheet::TabSheet(Form& form, std::string name, PageControl& pages)
    : Control(form, std::move(name), &pages), pages_(pages) {
    // Registers from the constructor body, after Control is built; the first sheet added becomes
    // active without its onShow running.
    pages_.addPage(*this);
}

TabSheet::~TabSheet() {
    // Destroying the active sheet leaves no page active and runs no onExit.
    pages_.removePage(*this);
}

void TabSheet::setTabVisible(bool visible) {
    if (tabVisible_ == visible) return;
    tabVisible_ = visible;
    changed();
    // Lets the control move the selection away when this was the active tab and is now hidden.
    pages_.tabVisibilityChanged(*this);
}

bool TabSheet::active() const {
    return pages_.activePage() == this;
}

void PageControl::addPage(TabSheet& page) {
    pages_.push_back(&page);
    if (!active_) active_ = &page;
    changed();
}

void PageControl::removePage(TabSheet& page) {
    pages_.erase(std::remove(pages_.begin(), pages_.end(), &page), pages_.end());
    if (active_ == &page) active_ = nullptr;
    changed();
}

void PageControl::setActivePage(TabSheet* page) {
    if (page == active_) return;
    // A sheet belonging to another page control is ignored.
    if (page && &page->pageControl() != this) return;
    TabSheet* old = active_;
    // onExit runs before active_ changes, so inside it the old sheet still reports itself active.
    if (old && old->onExit) old->onExit();
    active_ = page;
    changed();
    if (page && page->onShow) page->onShow();
}

int PageControl::activePageIndex() const {
    auto found = std::find(pages_.begin(), pages_.end(), active_);
    return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

void PageControl::selectTab(TabSheet& page) {
    if (!enabled() || &page.pageControl() != this || !page.tabVisible() || &page == active_) return;
    setActivePage(&page);
    if (onChange) onChange();
}

void PageControl::turnPage(bool backwards) {
    std::vector<TabSheet*> tabs;
    for (TabSheet* page : pages_)
        if (page->tabVisible()) tabs.push_back(page);
    if (tabs.empty()) return;
    const auto at = std::find(tabs.begin(), tabs.end(), active_);
    const int count = static_cast<int>(tabs.size());
    // With no visible active tab, the start sits just outside the list: forward from count-1 lands
    // on 0, backwards from 0 lands on count-1. Adding count-1 instead of subtracting 1 keeps the
    // modulo non-negative: with 3 visible tabs and index 2 active, forward picks (2+1)%3 = 0; from
    // index 0, backwards picks (0+2)%3 = 2.
    const int from = at == tabs.end() ? (backwards ? 0 : count - 1) : int(at - tabs.begin());
    // selectTab can still refuse, for example when the control is disabled.
    selectTab(*tabs[(from + (backwards ? count - 1 : 1)) % count]);
}

void PageControl::tabVisibilityChanged(TabSheet& page) {
    if (page.tabVisible() || active_ != &page) return;
    // The active tab disappeared: the next visible one takes over, else the one before.
    auto at = std::find(pages_.begin(), pages_.end(), &page);
    // The search starts at the hidden page itself, which now fails tabVisible, so the first match
    // comes after it.
    auto next = std::find_if(at, pages_.end(), [](TabSheet* p) { return p->tabVisible(); });
    if (next == pages_.end()) {
        auto before = std::find_if(std::make_reverse_iterator(at), pages_.rend(),
                                   [](TabSheet* p) { return p->tabVisible(); });
        setActivePage(before == pages_.rend() ? nullptr : *before);
    } else {
        setActivePage(*next);
    }
}

} // namespace kit
