#pragma once
// A model control shown as a child window. The window is subclassed so that focus, key and
// notification messages come back to the object, which feeds user input into the model; the
// model stays the truth and apply() writes it back into the window.
#include "kit/win32/Native.h"

#include <string>

namespace kit {

class Control;

namespace win32 {

class ControlWindow : public Native {
  public:
    explicit ControlWindow(Control& control) : control_(control) {}
    ~ControlWindow() override;

    // Builds the window under `parent` and mirrors the model into it.
    void create(HWND parent, int id);
    HWND handle() const override { return window_; }
    // Where the control's own children live.
    virtual HWND childParent() const { return window_; }
    Control& control() const { return control_; }

    void apply() final;
    // The place the automatic layout gives a control that has no bounds of its own.
    void setLayoutBounds(const RECT& bounds);
    virtual SIZE preferredSize() const { return SIZE{200, 22}; }
    // Room below the control's face that belongs to its window (a drop-down's list).
    virtual LONG dropDownHeight() const { return 0; }
    // True once after what the automatic layout depends on (visibility, caption) changed.
    bool takeLayoutChange();

    // WM_COMMAND and WM_NOTIFY from this window, passed on by its parent.
    virtual void command(WORD /*code*/) {}
    virtual LRESULT notify(const NMHDR& /*header*/) { return 0; }

    static ControlWindow* fromHandle(HWND window);
    // True while apply() writes into the window: notifications then come from us, not the user.
    bool mirroring() const { return mirroring_; }

  protected:
    virtual const wchar_t* windowClass() const = 0;
    virtual DWORD style() const = 0;
    virtual DWORD extendedStyle() const { return 0; }
    // Whether the window text is the model's caption.
    virtual bool captionIsText() const { return true; }
    virtual void applyKind() {}
    // Whether the window is shown; the model's visibility unless the kind knows better.
    virtual bool shown() const;
    // A message before the control's own procedure sees it; true when it is answered.
    virtual bool message(UINT /*message*/, WPARAM, LPARAM, LRESULT& /*result*/) { return false; }
    LRESULT callOriginal(UINT message, WPARAM wParam, LPARAM lParam);
    void setText(const std::wstring& text);

  private:
    static LRESULT CALLBACK subclassProcedure(HWND, UINT, WPARAM, LPARAM);
    static LRESULT handleSubclassed(HWND, UINT, WPARAM, LPARAM);
    RECT bounds() const;

    Control& control_;
    HWND window_ = nullptr;
    WNDPROC original_ = nullptr;
    RECT layoutBounds_ = {};
    bool laidOutVisible_ = false;
    std::string laidOutCaption_;
    bool mirroring_ = false;
    bool trackingMouse_ = false; // asked to be told when the mouse leaves
};

// Hands WM_COMMAND and WM_NOTIFY of a child window to its ControlWindow. True
// when the message belonged to one.
bool routeChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace win32
} // namespace kit
