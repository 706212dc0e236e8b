/*
 * Builds a menu tree in which each entry keeps an ordered list of child pointers, a pointer back
 * to its parent, and separate ownership of the children that were handed over as unique_ptr.
 * Entries added by reference are linked but not owned. attach moves a child, together with any
 * ownership of it, away from its old parent. The destructor and remove unlink entries in both
 * directions, so no entry is left pointing at one that is gone.
 */
#include "kit/MenuItem.h"

#include <algorithm>

namespace kit {

MenuItem::MenuItem(std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)) {}

MenuItem::~MenuItem() {
    // Sub-entries that outlive this one (form members) must not point back at it.
    for (MenuItem* child : children_)
        child->parent_ = nullptr;
    // The owned children are destroyed after this body runs; by then their parent_ is null, so
    // they do not try to detach from this entry.
    children_.clear();
    if (parent_) parent_->detach(*this);
}

int MenuItem::indexOf(const MenuItem& child) const {
    auto found = std::find(children_.begin(), children_.end(), &child);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

// Searches the direct children only.
MenuItem* MenuItem::findByCaption(const std::string& caption) const {
    for (MenuItem* child : children_)
        if (child->caption_ == caption) return child;
    return nullptr;
}

// Searches depth-first: a child's own descendants are searched before its later siblings, and the
// first match wins.
MenuItem* MenuItem::findByName(const std::string& name) const {
    for (MenuItem* child : children_) {
        if (child->name_ == name) return child;
        if (MenuItem* below = child->findByName(name)) return below;
    }
    return nullptr;
}

void MenuItem::add(MenuItem& child) {
    insert(count(), child);
}

void MenuItem::insert(int index, MenuItem& child) {
    attach(index, child);
}

MenuItem& MenuItem::add(std::unique_ptr<MenuItem> child) {
    return insert(count(), std::move(child));
}

MenuItem& MenuItem::insert(int index, std::unique_ptr<MenuItem> child) {
    MenuItem& entry = *child;
    attach(index, entry);
    // The pointer is taken before the move, so the returned reference stays valid.
    owned_.push_back(std::move(child));
    return entry;
}

void MenuItem::attach(int index, MenuItem& child) {
    // Only a direct self-insert is refused.
    if (&child == this) return;
    if (MenuItem* old = child.parent_) {
        // An entry the old menu owned now belongs to this one.
        auto owned = std::find_if(
            old->owned_.begin(), old->owned_.end(),
            [&child](const std::unique_ptr<MenuItem>& p) { return p.get() == &child; });
        if (owned != old->owned_.end()) {
            owned_.push_back(std::move(*owned));
            old->owned_.erase(owned);
        }
        // The child leaves its old menu before the index is clamped. Moving within the same menu
        // counts without it: [a, b, c] with insert(2, a) gives [b, c, a].
        old->detach(child);
    }
    // An out-of-range index clamps to the ends: insert(99, x) into three children puts x fourth.
    index = std::clamp(index, 0, count());
    children_.insert(children_.begin() + index, &child);
    child.parent_ = this;
}

void MenuItem::detach(MenuItem& child) {
    children_.erase(std::remove(children_.begin(), children_.end(), &child), children_.end());
    child.parent_ = nullptr;
}

void MenuItem::remove(MenuItem& child) {
    // An entry that is not a direct child is ignored.
    if (child.parent_ != this) return;
    detach(child);
    auto owned =
        std::find_if(owned_.begin(), owned_.end(),
                     [&child](const std::unique_ptr<MenuItem>& p) { return p.get() == &child; });
    // Erasing the owned pointer destroys the entry; detach has already cleared its parent_, so its
    // destructor does not unlink it a second time.
    if (owned != owned_.end()) owned_.erase(owned);
}

void MenuItem::clear() {
    // Removes from the back, so each erase in children_ takes out the last element.
    while (!children_.empty())
        remove(*children_.back());
}

bool MenuItem::click() {
    // Returns true whenever the entry is enabled, even if there is no onClick handler.
    if (!enabled_) return false;
    if (onClick) onClick();
    return true;
}

} // namespace kit
