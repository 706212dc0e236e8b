/*
 * Mirrors the kit's forms and controls onto Win32 windows, and runs the kit's loop on the thread's
 * message queue. A form gets its FormWindow when it is first shown or sized. A control created
 * after that waits in pending_ until mirrorPending or another call gives it a Native. Forms whose
 * layout changed collect in layoutChanged_ and are laid out together. The hidden helper window
 * takes wake messages and, between enterNativeLoop and leaveNativeLoop, a heartbeat timer; install
 * must run first, since helper_ is used without a check.
 */
#include "kit/win32/Win32Backend.h"

#include "kit/Kit.h"
#include "kit/Loop.h"
#include "kit/win32/ControlFactory.h"
#include "kit/win32/ControlWindow.h"
#include "kit/win32/FormWindow.h"
#include "kit/win32/ListWindows.h"
#include "kit/win32/PageWindows.h"
#include "kit/win32/PopupMenuTracking.h"
#include "kit/win32/TrayIconWindow.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

#include <algorithm>

namespace kit {
namespace win32 {

namespace {

// Posted to the helper window by wake. Whichever of processNative, processQuiet or helperMessage
// sees it clears wakePending_.
constexpr UINT kWakeMessage = WM_APP + 0x100;
constexpr UINT_PTR kHeartbeatTimer = 1;
// How often the kit's posts and timers run while a system modal loop has the thread.
constexpr UINT kHeartbeatMs = 50;
// Child ids are then at least 1001, well above IDOK and IDCANCEL, which IsDialogMessageW gives
// their own meaning.
constexpr int kFirstControlId = 1000;

// A negative GetKeyState means the key was down as of the message being processed, not necessarily
// at this instant.
ShiftState heldModifiers() {
    ShiftState shift = kShiftNone;
    if (GetKeyState(VK_SHIFT) < 0) shift |= kShiftShift;
    if (GetKeyState(VK_CONTROL) < 0) shift |= kShiftCtrl;
    if (GetKeyState(VK_MENU) < 0) shift |= kShiftAlt;
    return shift;
}

// Task-modal, so the box disables the thread's top-level windows even when it has no owner.
// Example: Question with YesNo gives MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO. Ok, like any value
// not listed, falls through to MB_OK.
UINT messageBoxFlags(MessageKind kind) {
    UINT flags = MB_TASKMODAL;
    switch (kind.icon) {
    case MessageIcon::Information:
        flags |= MB_ICONINFORMATION;
        break;
    case MessageIcon::Warning:
        flags |= MB_ICONWARNING;
        break;
    case MessageIcon::Error:
        flags |= MB_ICONERROR;
        break;
    case MessageIcon::Question:
        flags |= MB_ICONQUESTION;
        break;
    case MessageIcon::None:
        break;
    }
    switch (kind.buttons) {
    case MessageButtons::OkCancel:
        return flags | MB_OKCANCEL;
    case MessageButtons::YesNo:
        return flags | MB_YESNO;
    case MessageButtons::YesNoCancel:
        return flags | MB_YESNOCANCEL;
    case MessageButtons::RetryCancel:
        return flags | MB_RETRYCANCEL;
    case MessageButtons::Ok:
        break;
    }
    return flags | MB_OK;
}

} // namespace

// Built on first call; install and the free functions of the kit's Win32 interface all reach this
// one object.
Win32Backend& Win32Backend::get() {
    static Win32Backend instance;
    return instance;
}

void Win32Backend::install(HINSTANCE instance) {
    instance_ = instance;
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // Icon resource 1 of the module; the stock application icon stands in when it is missing.
    applicationIcon_ = LoadIconW(instance, MAKEINTRESOURCEW(1));
    if (!applicationIcon_) applicationIcon_ = LoadIconW(nullptr, IDI_APPLICATION);
    UtilWindow::registerClass(instance);
    PanelWindow::registerClass(instance);
    // Made after registerClass, since the UtilWindow constructor creates its window with that
    // class.
    helper_ = std::make_unique<UtilWindow>(
        [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
            return helperMessage(message, wParam, lParam, result);
        });
    // Registered last, so the kit calls back only once the classes and helper_ exist.
    setBackend(this);
}

// A source, once set, decides for every control. Without one, only a tray icon gets the
// application icon and everything else gets none.
HICON Win32Backend::icon(const Control& control, int index) const {
    if (iconSource_) return iconSource_(control, index);
    return dynamic_cast<const TrayIcon*>(&control) ? applicationIcon_ : nullptr;
}

void Win32Backend::setMessageHook(Form& form, MessageHook hook) {
    // Kept even before the form has a window, so that ensureWindow can attach it when it makes
    // one.
    hooks_[&form] = hook;
    if (FormWindow* window = formWindow(form)) window->setHook(std::move(hook));
}

FormWindow* Win32Backend::formWindow(const Form& form) const {
    auto found = forms_.find(&form);
    return found == forms_.end() ? nullptr : found->second.get();
}

Native* Win32Backend::nativeOf(const Control& control) const {
    auto found = natives_.find(&control);
    return found == natives_.end() ? nullptr : found->second.get();
}

// Without a window yet, the main form's window is made first so that it can own this one. The
// recursion ends because the main form's own call passes main == &form.
FormWindow& Win32Backend::ensureWindow(Form& form) {
    if (FormWindow* existing = formWindow(form)) return *existing;
    Form* main = mainForm();
    FormWindow* mainWindow = main && main != &form ? &ensureWindow(*main) : nullptr;
    auto created = std::make_unique<FormWindow>(form, mainWindow ? mainWindow->handle() : nullptr);
    FormWindow& window = *created;
    // Stored before the controls are made, because ensureNative finds the parent window through
    // formWindow.
    forms_[&form] = std::move(created);
    auto hook = hooks_.find(&form);
    if (hook != hooks_.end()) window.setHook(hook->second);
    for (Control* control : form.controls())
        ensureNative(*control);
    layoutChanged_.insert(&form);
    window.apply();
    return window;
}

Native* Win32Backend::ensureNative(Control& control) {
    // Taking the control out of pending_ first is what lets createPending's loop end, even for a
    // control that already has a native.
    pending_.erase(std::remove(pending_.begin(), pending_.end(), &control), pending_.end());
    if (Native* existing = nativeOf(control)) return existing;
    // A control sits on its form's window unless its parent is a container. That container's
    // native is made first, by recursion, and its childParent becomes the parent.
    HWND parent = formWindow(control.form())->handle();
    if (Control* up = control.parent())
        if (auto* container = dynamic_cast<ControlWindow*>(ensureNative(*up)))
            parent = container->childParent();
    std::unique_ptr<Native> native = makeNative(control);
    Native* raw = native.get();
    natives_[&control] = std::move(native);
    if (auto* window = dynamic_cast<ControlWindow*>(raw)) {
        // Example: if this is the fourth native in the map, the id is 1004.
        int id = kFirstControlId + static_cast<int>(natives_.size());
        window->create(parent, id);
    }
    return raw;
}

// Each pass removes at least the front entry, through ensureNative. The form is marked because a
// newly made window needs a layout.
void Win32Backend::createPending() {
    while (!pending_.empty()) {
        Control* control = pending_.front();
        ensureNative(*control);
        layoutChanged_.insert(&control->form());
    }
}

// Swapped out first, so that a layOut which marks a form again leaves it for the next pass instead
// of changing the set being walked.
void Win32Backend::layOutChanged() {
    std::set<const Form*> forms;
    forms.swap(layoutChanged_);
    for (const Form* form : forms)
        if (FormWindow* window = formWindow(*form)) window->layOut();
}

void Win32Backend::formChanged(Form& form) {
    FormWindow* window = formWindow(form);
    if (!window) return;
    layoutChanged_.insert(&form); // a declared size or a font may have changed
    window->apply();
    // A charset change reaches every control's text, so each existing native applies itself again.
    if (window->takeCharsetChange())
        for (Control* control : form.controls())
            if (Native* native = nativeOf(*control)) native->apply();
}

void Win32Backend::formShown(Form& form) {
    HWND window = ensureWindow(form).handle();
    // Pending controls and layouts are settled before ShowWindow, so the window appears complete.
    createPending();
    layOutChanged();
    // A minimized form is shown without activation, so it neither takes the foreground nor moves
    // the focus.
    if (form.windowState() == WindowState::Minimized) {
        ShowWindow(window, SW_SHOWMINNOACTIVE);
        return;
    }
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    // Focus is set only now, because focusChanged ignores a form that is not visible.
    if (Control* focused = form.focusedControl()) focusChanged(form, focused);
}

// Reports the outer size, frame included. The answer is always true because the window is made on
// demand.
bool Win32Backend::formSize(Form& form, Size& size) {
    HWND window = ensureWindow(form).handle();
    createPending();
    layOutChanged();
    RECT outer = {};
    GetWindowRect(window, &outer);
    size = {outer.right - outer.left, outer.bottom - outer.top};
    return true;
}

void Win32Backend::formRaised(Form& form) {
    FormWindow* shown = formWindow(form);
    if (!shown) return;
    HWND window = shown->handle();
    // A minimized window is restored first, so that raising it also makes it visible.
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
    BringWindowToTop(window);
}

void Win32Backend::formHidden(Form& form) {
    // The owners come back before the dialog goes, so that activation returns to them.
    if (!modals_.empty() && modals_.back().form == &form) {
        for (HWND window : modals_.back().disabled)
            EnableWindow(window, TRUE);
        modals_.pop_back();
    }
    if (FormWindow* window = formWindow(form)) ShowWindow(window->handle(), SW_HIDE);
}

// The handle is removed from every modal's list before forms_ forgets the window, so a later
// formHidden does not enable a destroyed handle. The lookup needs forms_ intact.
void Win32Backend::formDestroyed(Form& form) {
    for (Modal& modal : modals_)
        if (FormWindow* window = formWindow(form))
            modal.disabled.erase(
                std::remove(modal.disabled.begin(), modal.disabled.end(), window->handle()),
                modal.disabled.end());
    modals_.erase(std::remove_if(modals_.begin(), modals_.end(),
                                 [&form](const Modal& modal) { return modal.form == &form; }),
                  modals_.end());
    layoutChanged_.erase(&form);
    hooks_.erase(&form);
    // Erasing last destroys the FormWindow, after the lookups above have used it.
    forms_.erase(&form);
}

// Only windows that are visible and enabled now are disabled and recorded. With nested modals, an
// inner dialog's formHidden re-enables just its own list and leaves what the outer one disabled.
void Win32Backend::modalStarted(Form& form) {
    Modal modal{&form, {}};
    HWND own = ensureWindow(form).handle();
    for (auto& entry : forms_) {
        HWND window = entry.second->handle();
        if (window != own && IsWindowVisible(window) && IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            modal.disabled.push_back(window);
        }
    }
    modals_.push_back(std::move(modal));
}

void Win32Backend::controlCreated(Control& control) {
    // The derived part is not built yet: the window comes at the next turn of the loop.
    if (formWindow(control.form())) pending_.push_back(&control);
}

void Win32Backend::controlChanged(Control& control) {
    Native* native = nativeOf(control);
    if (!native) return;
    native->apply();
    auto* window = dynamic_cast<ControlWindow*>(native);
    // When the window reports a layout change, the form is marked for the next layout pass rather
    // than laid out at once.
    if (window && window->takeLayoutChange()) layoutChanged_.insert(&control.form());
}

void Win32Backend::listChanged(Control& list, const ListChange& change) {
    // A native that is not a list view, or no native at all, makes the cast null and the change is
    // ignored.
    if (auto* window = dynamic_cast<ListViewWindow*>(nativeOf(list))) window->applyChange(change);
}

void Win32Backend::controlDestroyed(Control& control) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), &control), pending_.end());
    natives_.erase(&control);
}

void Win32Backend::focusChanged(Form& form, Control* control) {
    if (!control || !form.visible()) return;
    Native* native = nativeOf(*control);
    HWND window = native ? native->handle() : nullptr;
    if (window && GetFocus() != window) SetFocus(window);
}

void Win32Backend::popupShown(PopupMenu& menu, int x, int y) {
    // trackedMenu_ lets popupClosed end this menu with EndMenu. The heartbeat keeps posts and
    // timers running while the tracking call blocks.
    trackedMenu_ = &menu;
    enterNativeLoop();
    // A window's own context menu keeps that window active; the tray's has only the helper.
    FormWindow* window = menu.form().visible() ? formWindow(menu.form()) : nullptr;
    MenuItem* picked = trackPopupMenu(menu, x, y, window ? window->handle() : helper_->handle());
    leaveNativeLoop();
    trackedMenu_ = nullptr;
    // No picked item means the menu was dismissed, and the menu is told it closed.
    if (picked)
        menu.pick(*picked);
    else
        menu.closePopup();
}

void Win32Backend::popupClosed(PopupMenu& menu) {
    // A close for any menu other than the one being tracked has no effect.
    if (trackedMenu_ == &menu) EndMenu();
}

void Win32Backend::balloonShown(TrayIcon& icon) {
    // A tray icon created during this turn gets its native here, before the balloon needs it.
    createPending();
    if (auto* tray = dynamic_cast<TrayIconWindow*>(nativeOf(icon))) tray->showBalloon();
}

void Win32Backend::busyChanged(bool busy) {
    busy_ = busy;
    // Only the cursor shown now changes; busy_ is kept for callers that read busy().
    SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

// The active window if it is one of the kit's forms, else the main form's window, else null for an
// unowned box.
HWND Win32Backend::ownerForBoxes() const {
    HWND active = GetActiveWindow();
    if (FormWindow::fromHandle(active)) return active;
    Form* main = mainForm();
    FormWindow* window = main ? formWindow(*main) : nullptr;
    return window ? window->handle() : nullptr;
}

ModalResult Win32Backend::messageBox(const std::string& text, const std::string& caption,
                                     MessageKind kind) {
    enterNativeLoop();
    int answer = MessageBoxW(ownerForBoxes(), platform::toWide(text).c_str(),
                             platform::toWide(caption).c_str(), messageBoxFlags(kind));
    leaveNativeLoop();
    // The button id from MessageBoxW (IDOK, IDYES and so on) is passed on as a ModalResult as it
    // is. A failed call returns 0.
    return static_cast<ModalResult>(answer);
}

void Win32Backend::enterNativeLoop() {
    // Nested loops share one timer. Example: a message box opened from a menu item gives enter,
    // enter (count 2); the first leave leaves 1 and the timer stays; the second leave kills it.
    if (nativeLoops_++ == 0) SetTimer(helper_->handle(), kHeartbeatTimer, kHeartbeatMs, nullptr);
}

void Win32Backend::leaveNativeLoop() {
    // An unmatched leave at zero changes nothing.
    if (nativeLoops_ > 0 && --nativeLoops_ == 0) KillTimer(helper_->handle(), kHeartbeatTimer);
}

bool Win32Backend::helperMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // Only a system modal loop dispatches these; the kit's own loop takes them out unseen.
    bool wakeUp = message == kWakeMessage;
    if (!wakeUp && !(message == WM_TIMER && wParam == kHeartbeatTimer)) return false;
    // Cleared so that the next wake posts a message again.
    if (wakeUp) InterlockedExchange(&wakePending_, 0);
    // Posts and timers only: the system's loop handles its own input (Enter in a message box).
    Loop::instance().runPostsAndTimers();
    result = 0;
    return true;
}

void Win32Backend::mirrorPending() {
    createPending();
    layOutChanged();
}

// One message at a time, so that a modal loop sees its result before the next key: a second
// Enter must not log in again once the first one ended the dialog.
void Win32Backend::processNative() {
    // Controls and layouts are mirrored before any message is read, so input reaches windows that
    // are complete.
    mirrorPending();
    MSG message;
    // Non-blocking: with nothing queued it returns at once, and waiting is left to waitForWork.
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return;
    if (message.message == WM_QUIT) {
        // The WM_QUIT wParam is the exit code passed to PostQuitMessage.
        quit(static_cast<int>(message.wParam));
        return;
    }
    // The helper's wake and heartbeat messages are consumed here without dispatch. The kit's loop
    // runs posts and timers itself.
    if (message.hwnd == helper_->handle()) {
        if (message.message == kWakeMessage) {
            InterlockedExchange(&wakePending_, 0);
            return;
        }
        if (message.message == WM_TIMER && message.wParam == kHeartbeatTimer) return;
    }
    // GA_ROOT maps a message for a child control to its top-level window, so the form sees keys
    // typed into its controls.
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (FormWindow* form = FormWindow::fromHandle(root)) {
        const bool input = (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) ||
                           (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST);
        // Typed into a window that has gone meanwhile. The main form is hidden by design and
        // still takes its keys (Escape ends the program).
        if (input && !form->form().visible() && &form->form() != mainForm()) return;
        if (message.message == WM_KEYDOWN &&
            form->form().keyDown(static_cast<int>(message.wParam), heldModifiers()))
            return; // a key the form handled goes no further
        // IsDialogMessageW handles Tab and arrow navigation and the Enter and Escape defaults; a
        // message it takes is not dispatched again.
        if (IsDialogMessageW(root, &message)) return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

// Only wake and paint messages are removed here; keys and clicks stay queued for a later
// processNative.
void Win32Backend::processQuiet() {
    mirrorPending();
    MSG message;
    if (PeekMessageW(&message, helper_->handle(), kWakeMessage, kWakeMessage, PM_REMOVE))
        InterlockedExchange(&wakePending_, 0);
    // Messages sent by other threads are delivered inside PeekMessage itself.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT))
        DispatchMessageW(&message);
}

// MWMO_INPUTAVAILABLE ends the wait at once when input is already queued, even input seen before.
// Any result but a timeout, a failed wait included, counts as work.
bool Win32Backend::waitForWork(uint32_t timeoutMs) {
    return MsgWaitForMultipleObjectsEx(0, nullptr, timeoutMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE) !=
           WAIT_TIMEOUT;
}

bool Win32Backend::waitQuiet(uint32_t timeoutMs) {
    // Without MWMO_INPUTAVAILABLE: input already queued (and left there) does not end the wait;
    // new keys and clicks do, so that a request to close is seen at once.
    return MsgWaitForMultipleObjectsEx(0, nullptr, timeoutMs,
                                       QS_PAINT | QS_SENDMESSAGE | QS_POSTMESSAGE | QS_KEY |
                                           QS_MOUSEBUTTON,
                                       0) != WAIT_TIMEOUT;
}

namespace {

// The first queued message of that kind, left in the queue.
bool firstQueued(UINT message, MSG& found) {
    // PM_NOREMOVE leaves the message for processNative to handle as usual.
    return PeekMessageW(&found, nullptr, message, message, PM_NOREMOVE) != 0;
}

} // namespace

// Only the first message of each kind is looked at: a close asked for behind other keys or
// clicks waits for them.
bool Win32Backend::closeRequested() {
    MSG message;
    // Alt+F4 arrives as WM_SYSKEYDOWN with VK_F4, and a click on the close button as
    // WM_NCLBUTTONDOWN on HTCLOSE. SC_CLOSE is compared after masking the low four bits of wParam,
    // which the system uses internally.
    return (firstQueued(WM_KEYDOWN, message) && message.wParam == VK_ESCAPE) ||
           (firstQueued(WM_SYSKEYDOWN, message) && message.wParam == VK_F4) ||
           (firstQueued(WM_NCLBUTTONDOWN, message) && message.wParam == HTCLOSE) ||
           (firstQueued(WM_SYSCOMMAND, message) && (message.wParam & 0xFFF0) == SC_CLOSE) ||
           firstQueued(WM_CLOSE, message);
}

void Win32Backend::wake() {
    // InterlockedExchange returns the old flag, so only the first wake since the last clear posts
    // a message. Any number of calls leave one message queued.
    if (InterlockedExchange(&wakePending_, 1) == 0)
        PostMessageW(helper_->handle(), kWakeMessage, 0, 0);
}

} // namespace win32
} // namespace kit
