#pragma once
// The seam between the model and what shows it. The model calls the backend on the UI thread
// whenever something visible changes; the backend mirrors it (the Win32 backend into real
// windows) and may feed user input back through the controls' entry points. It also supplies
// the native side of the event loop in real time.
#include "kit/Form.h"
#include "kit/MessageBox.h"

#include <cstdint>
#include <string>

namespace kit {

class Control;
class Form;
struct ListChange;
class PopupMenu;
class TrayIcon;

class Backend {
  public:
    virtual ~Backend() = default;

    virtual void formCreated(Form&) {}
    virtual void formChanged(Form&) {} // caption, bounds
    virtual void formShown(Form&) {}
    virtual void formHidden(Form&) {}
    virtual void formDestroyed(Form&) {}
    // The outer size in pixels, when the backend has real windows to measure; otherwise false
    // and the form estimates it.
    virtual bool formSize(Form&, Size&) { return false; }
    virtual void formRaised(Form&) {}
    virtual void modalStarted(Form&) {}
    virtual void controlCreated(Control&) {} // before the derived part is built
    virtual void controlChanged(Control&) {}
    // A list view changed only in part; a backend that cannot apply the part mirrors it whole.
    virtual void listChanged(Control& list, const ListChange&) { controlChanged(list); }
    virtual void controlDestroyed(Control&) {}
    virtual void focusChanged(Form&, Control*) {}

    virtual void popupShown(PopupMenu&, int /*x*/, int /*y*/) {}
    virtual void popupClosed(PopupMenu&) {}
    virtual void balloonShown(TrayIcon&) {}
    virtual void busyChanged(bool /*busy*/) {}

    virtual ModalResult messageBox(const std::string& text, const std::string& caption,
                                   MessageKind kind) = 0;

    // Handles one native message, if one is waiting.
    virtual void processNative() {}
    // Native input is waiting to be handled.
    virtual bool hasInput() { return false; }
    // Handles only paint and the messages other threads send (the wait of an exchange).
    virtual void processQuiet() {}
    // Like waitForWork, but queued input does not end the wait (new input does, so that a
    // request to close is seen at once).
    virtual bool waitQuiet(uint32_t timeoutMs) { return waitForWork(timeoutMs); }
    // The queued input holds a request to close a window or the program (Escape, Alt+F4, the
    // close button, a close message), left queued.
    virtual bool closeRequested() { return false; }
    // Waits at most `timeoutMs` for wake() from any thread; true when woken.
    virtual bool waitForWork(uint32_t timeoutMs) = 0;
    virtual void wake() = 0;
};

// The backend in use; the headless backend until another one is set (null restores it).
Backend& backend();
void setBackend(Backend* backend);

} // namespace kit
