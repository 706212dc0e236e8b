#pragma once
// The kit's backend on real windows. Forms get their windows when first shown, controls when
// their form has one; from then on every model change is mirrored at once. The UI thread's
// loop runs on the system's message queue: posts and timer changes wake it with a message to
// the hidden helper window, and while a system modal loop runs (a menu, a message box, moving
// a window) a timer on that window keeps the kit's posts and timers going.
#include "kit/Backend.h"
#include "kit/win32/Native.h"
#include "kit/win32/UtilWindow.h"
#include "kit/win32/Win32Kit.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace kit {
namespace win32 {

class FormWindow;

class Win32Backend : public Backend {
  public:
    static Win32Backend& get();

    void install(HINSTANCE instance);
    HINSTANCE moduleInstance() const { return instance_; }
    HICON applicationIcon() const { return applicationIcon_; }
    HICON icon(const Control& control, int index) const;
    void setIconSource(IconSource source) { iconSource_ = std::move(source); }
    void setMessageHook(Form& form, MessageHook hook);

    FormWindow* formWindow(const Form& form) const;
    Native* nativeOf(const Control& control) const;
    bool busy() const { return busy_; }
    // Around system modal loops, which do not run the kit's loop.
    void enterNativeLoop();
    void leaveNativeLoop();

    void formChanged(Form& form) override;
    void formShown(Form& form) override;
    void formHidden(Form& form) override;
    bool formSize(Form& form, Size& size) override;
    void formRaised(Form& form) override;
    void formDestroyed(Form& form) override;
    void modalStarted(Form& form) override;
    void controlCreated(Control& control) override;
    void controlChanged(Control& control) override;
    void listChanged(Control& list, const ListChange& change) override;
    void controlDestroyed(Control& control) override;
    void focusChanged(Form& form, Control* control) override;
    void popupShown(PopupMenu& menu, int x, int y) override;
    void popupClosed(PopupMenu& menu) override;
    void balloonShown(TrayIcon& icon) override;
    void busyChanged(bool busy) override;
    ModalResult messageBox(const std::string& text, const std::string& caption,
                           MessageKind kind) override;
    void processNative() override;
    void processQuiet() override;
    bool waitForWork(uint32_t timeoutMs) override;
    bool waitQuiet(uint32_t timeoutMs) override;
    bool closeRequested() override;
    void wake() override;

  private:
    struct Modal {
        Form* form;
        std::vector<HWND> disabled;
    };

    FormWindow& ensureWindow(Form& form);
    Native* ensureNative(Control& control);
    void createPending();
    void layOutChanged();
    // Creates the windows of controls added since, and lays out the forms that changed.
    void mirrorPending();
    bool helperMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    HWND ownerForBoxes() const;

    HINSTANCE instance_ = nullptr;
    HICON applicationIcon_ = nullptr;
    std::unique_ptr<UtilWindow> helper_;
    std::map<const Form*, std::unique_ptr<FormWindow>> forms_;
    std::map<const Control*, std::unique_ptr<Native>> natives_;
    std::vector<Control*> pending_;
    std::set<const Form*> layoutChanged_;
    std::map<const Form*, MessageHook> hooks_;
    std::vector<Modal> modals_;
    IconSource iconSource_;
    PopupMenu* trackedMenu_ = nullptr;
    volatile LONG wakePending_ = 0;
    int nativeLoops_ = 0;
    bool busy_ = false;
};

} // namespace win32
} // namespace kit
