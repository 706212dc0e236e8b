#pragma once
// What every control has: a name (the form member's name, for lookup by tests and by the
// Win32 backend), its owner form, an optional parent control, the common state and the
// common event slots. Controls live on the UI thread only; workers use kit::post.
#include <functional>
#include <string>

namespace kit {

class Control;
class Form;

// Where a control sits in its parent, in dialog units of its form's font (a quarter of an
// average character's width, an eighth of its height), so the layout scales with the font and
// the system's DPI.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Which edges of its parent a control keeps its distance to when the parent grows; held to
// left and right (or top and bottom) it grows with it.
enum Anchor : unsigned { kAnchorLeft = 1, kAnchorTop = 2, kAnchorRight = 4, kAnchorBottom = 8 };

// A control as a window declares it, once: its name (the member's), place, anchors and the
// container it sits in. A control whose text the key table sets declares none; the text form
// is for the few texts no key carries.
struct Declaration {
    Declaration(const char* name, Place place, unsigned anchors = kAnchorLeft | kAnchorTop,
                Control* parent = nullptr)
        : name(name), place(place), anchors(anchors), parent(parent) {}
    Declaration(const char* name, Place place, const char* text,
                unsigned anchors = kAnchorLeft | kAnchorTop, Control* parent = nullptr)
        : name(name), place(place), text(text), anchors(anchors), parent(parent) {}

    const char* name;
    Place place;
    const char* text = "";
    unsigned anchors;
    Control* parent;
};

class Control {
  public:
    Control(Form& form, std::string name, Control* parent = nullptr);
    // Declared: placed in dialog units, with its English caption (an edit's text).
    Control(Form& form, const Declaration& declaration);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Form& form() const { return form_; }
    Control* parent() const { return parent_; }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Visible itself and inside visible parents (the form's own visibility aside).
    bool showing() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    const std::string& hint() const { return hint_; }
    void setHint(const std::string& hint);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool bold() const { return bold_; }
    void setBold(bool bold);
    // The hand cursor over the control, for pictures and labels that act as links.
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool on);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setBounds(int left, int top, int width, int height);
    void setLeft(int left) { setBounds(left, top_, width_, height_); }
    void setTop(int top) { setBounds(left_, top, width_, height_); }
    void setWidth(int width) { setBounds(left_, top_, width, height_); }
    void setHeight(int height) { setBounds(left_, top_, width_, height); }

    // The declared place; none for controls the backend stacks in creation order.
    const Place* place() const { return placed_ ? &place_ : nullptr; }
    unsigned anchors() const { return anchors_; }

    void setFocus();
    bool focused() const;

    // A user's click: runs onClick when the control is enabled. Returns whether it ran.
    virtual bool click();
    // A key that reached this control; a handler sets the key to 0 to swallow it.
    virtual void keyDown(int& key);
    // The mouse moved over the control, and later left it.
    void mouseMove();
    void mouseLeave();
    // The form moved the focus from this control to another of its controls.
    virtual void focusLeft() {}

    std::function<void()> onClick;
    std::function<void(int& key)> onKeyDown;
    std::function<void()> onMouseMove;
    std::function<void()> onMouseLeave;

  protected:
    // Tells the backend that the state changed.
    void changed();

  private:
    Form& form_;
    std::string name_;
    Control* parent_;
    bool visible_ = true;
    bool enabled_ = true;
    bool bold_ = false;
    bool handCursor_ = false;
    std::string hint_;
    std::string caption_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool placed_ = false;
    Place place_;
    unsigned anchors_ = kAnchorLeft | kAnchorTop;
};

} // namespace kit
