#pragma once
// A menu entry with sub-entries. Entries declared as form members are linked in with add or
// insert and stay owned by the form; entries made at run time can be handed over with
// unique_ptr and are then owned by their parent. Menus live on the UI thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kit {

class MenuItem {
  public:
    explicit MenuItem(std::string name = {}, std::string caption = {});
    ~MenuItem(); // leaves its parent
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption) { caption_ = caption; }
    const std::string& hint() const { return hint_; }
    void setHint(const std::string& hint) { hint_ = hint; }
    bool checked() const { return checked_; }
    void setChecked(bool checked) { checked_ = checked; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    MenuItem* parent() const { return parent_; }
    int count() const { return static_cast<int>(children_.size()); }
    MenuItem& item(int index) const { return *children_.at(index); }
    // -1 when not a direct sub-entry.
    int indexOf(const MenuItem& child) const;
    // The first direct sub-entry with this caption, or null.
    MenuItem* findByCaption(const std::string& caption) const;
    // The first entry below this one, at any depth, with this name, or null.
    MenuItem* findByName(const std::string& name) const;

    // An entry already in another menu moves here. An index past the end appends.
    void add(MenuItem& child);
    void insert(int index, MenuItem& child);
    MenuItem& add(std::unique_ptr<MenuItem> child);
    MenuItem& insert(int index, std::unique_ptr<MenuItem> child);
    // Takes a sub-entry out; one this entry owned is destroyed.
    void remove(MenuItem& child);
    void clear();

    // The user picks the entry: runs onClick when it is enabled. Returns whether it ran.
    bool click();
    std::function<void()> onClick;

  private:
    void attach(int index, MenuItem& child);
    void detach(MenuItem& child);

    std::string name_;
    std::string caption_;
    std::string hint_;
    bool checked_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    MenuItem* parent_ = nullptr;
    std::vector<MenuItem*> children_;
    std::vector<std::unique_ptr<MenuItem>> owned_;
};

} // namespace kit
