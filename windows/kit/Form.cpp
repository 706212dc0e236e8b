/*
 * Implements Form: each form joins a process-wide registry when constructed and leaves it when
 * destroyed, and every state change is passed on to the backend. Caption, charset, centring and
 * stay-on-top notify only on a real change; bounds, position and client size always notify.
 * close() and showModal() cooperate: a modal form's close only sets mrCancel, and the nested loop
 * in showModal runs the close events when it sees a result. keyDown routes a key through key
 * preview, Ctrl+Tab page turning, the focused control and then the form's own handler.
 */
#include "kit/Form.h"

#include "kit/Backend.h"
#include "kit/Control.h"
#include "kit/EventLoop.h"
#include "kit/Loop.h"
#include "kit/PageControl.h"

#include <algorithm>

namespace kit {

namespace {

// Forms in construction order; mainForm is reset when that form is destroyed, so mainForm() never
// returns a destroyed form.
struct Registry {
    std::vector<Form*> forms;
    Form* mainForm = nullptr;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

Form::Form(std::string className) : className_(std::move(className)) {
    registry().forms.push_back(this);
    backend().formCreated(*this);
}

// The backend is told while the form is still listed in forms().
Form::~Form() {
    backend().formDestroyed(*this);
    Registry& all = registry();
    all.forms.erase(std::remove(all.forms.begin(), all.forms.end(), this), all.forms.end());
    if (all.mainForm == this) all.mainForm = nullptr;
}

void Form::setFontCharset(int charset) {
    if (charset == fontCharset_) return;
    fontCharset_ = charset;
    backend().formChanged(*this);
}

void Form::setCaption(const std::string& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    backend().formChanged(*this);
}

void Form::setBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    backend().formChanged(*this);
}

void Form::setPosition(int left, int top) {
    left_ = left;
    top_ = top;
    positioned_ = true;
    backend().formChanged(*this);
}

void Form::setClientSize(int width, int height) {
    client_ = Place{0, 0, width, height};
    backend().formChanged(*this);
}

Size Form::measure() {
    Size measured;
    // The backend's real size comes first, then bounds set explicitly, then an estimate from the
    // client size.
    if (backend().formSize(*this, measured)) return measured;
    if (width() > 0 && height() > 0) return {width(), height()};
    // The default dialog font at 96 DPI averages 6 by 13 pixels; the frame adds a caption and
    // thin borders.
    const Place& client = clientSize();
    // Dialog units are quarter and eighth character cells; for example, client 200×100 gives
    // 200*6/4+6 = 306 wide and 100*13/8+29 = 162+29 = 191 high.
    return {client.width * 6 / 4 + 6, client.height * 13 / 8 + 29};
}

void Form::bringToFront() {
    // The state is reset even for a hidden form; the backend is only asked to raise a shown one.
    windowState_ = WindowState::Normal;
    if (visible_) backend().formRaised(*this);
}

void Form::mouseDown() {
    if (onMouseDown) onMouseDown();
}

void Form::setScreenCentre(bool centre) {
    if (screenCentre_ == centre) return;
    screenCentre_ = centre;
    backend().formChanged(*this);
}

void Form::setStayOnTop(bool onTop) {
    if (stayOnTop_ == onTop) return;
    stayOnTop_ = onTop;
    backend().formChanged(*this);
}

void Form::show() {
    if (visible_) return;
    visible_ = true;
    backend().formShown(*this);
    if (onShow) onShow();
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    backend().formHidden(*this);
    if (onHide) onHide();
}

bool Form::runCloseEvents() {
    // Both defaults let the close go ahead: onCloseQuery must clear canClose, or onClose set None,
    // to keep the form open.
    bool canClose = true;
    if (onCloseQuery) onCloseQuery(canClose);
    if (!canClose) return false;
    CloseAction action = CloseAction::Hide;
    if (onClose) onClose(action);
    return action != CloseAction::None;
}

void Form::close() {
    if (inExchangeWait()) {
        // The flag keeps repeated requests during one wait to a single posted close. Posted work
        // stays queued until the exchange ends, so that is when it runs.
        if (!closeDeferred_) {
            closeDeferred_ = true;
            post([this] {
                closeDeferred_ = false;
                close();
            });
        }
        return;
    }
    // After quit() has been requested, closing the main form again does nothing.
    if (mainForm() == this && Loop::instance().quitRequested()) return;
    if (modal_) {
        // The modal loop runs the close events when it sees the result.
        setModalResult(mrCancel);
        return;
    }
    if (!runCloseEvents()) return;
    hide();
    if (mainForm() == this) quit(0);
}

ModalResult Form::showModal() {
    // A nested call on a form already in its modal loop returns at once.
    if (modal_) return mrNone;
    modal_ = true;
    modalResult_ = mrNone;
    show();
    backend().modalStarted(*this);
    Loop& loop = Loop::instance();
    for (;;) {
        // setModalResult wakes the backend so this condition is checked again.
        loop.runUntil([this, &loop] { return modalResult_ != mrNone || loop.quitRequested(); });
        if (loop.quitRequested()) {
            // On quit the close events are skipped and a missing result becomes mrCancel.
            if (modalResult_ == mrNone) modalResult_ = mrCancel;
            break;
        }
        if (runCloseEvents()) break;
        // The close events refused, so the loop waits for another result.
        modalResult_ = mrNone; // the close events keep the dialog open
    }
    modal_ = false;
    hide();
    return modalResult_;
}

void Form::setModalResult(ModalResult result) {
    modalResult_ = result;
    if (modal_) backend().wake();
}

namespace {

// The pages Ctrl+Tab turns: those around the focused control, else the form's first shown ones.
PageControl* pagesToTurn(const Form& form, Control* focused) {
    // The nearest enclosing PageControl or TabSheet wins; a sheet yields the page control it
    // belongs to.
    for (Control* control = focused; control; control = control->parent()) {
        if (auto* pages = dynamic_cast<PageControl*>(control)) return pages;
        if (auto* sheet = dynamic_cast<TabSheet*>(control)) return &sheet->pageControl();
    }
    // Falls back to the first showing page control in the order controls were added.
    for (Control* control : form.controls())
        if (auto* pages = dynamic_cast<PageControl*>(control))
            if (pages->showing()) return pages;
    return nullptr;
}

} // namespace

bool Form::keyDown(int key, ShiftState shift) {
    // Stored before any handler runs, so handlers can read keyShift().
    keyShift_ = shift;
    if (keyPreview_ && onKeyDown) {
        onKeyDown(key);
        // The preview handler swallows a key by setting it to 0.
        if (key == 0) return true;
    }
    if (key == kKeyTab && (shift & kShiftCtrl)) {
        if (PageControl* pages = pagesToTurn(*this, focused_)) {
            pages->turnPage((shift & kShiftShift) != 0);
            return true;
        }
    }
    if (focused_) {
        focused_->keyDown(key);
        return key == 0;
    }
    // Without preview, the form's handler sees the key only when no control has focus.
    if (!keyPreview_ && onKeyDown) onKeyDown(key);
    return key == 0;
}

void Form::setFocusedControl(Control* control) {
    if (focused_ == control) return;
    Control* left = focused_;
    focused_ = control;
    // The backend is told first, so focusLeft already sees the new focused control.
    backend().focusChanged(*this, control);
    if (left) left->focusLeft();
}

Control* Form::findControl(const std::string& name) const {
    for (Control* control : controls_)
        if (control->name() == name) return control;
    return nullptr;
}

void Form::addControl(Control& control) {
    controls_.push_back(&control);
}

void Form::removeControl(Control& control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
    // Removing the focused control leaves the form with no focus rather than a pointer to a
    // removed control.
    if (focused_ == &control) focused_ = nullptr;
}

void setMainForm(Form* form) {
    registry().mainForm = form;
}
Form* mainForm() {
    return registry().mainForm;
}
const std::vector<Form*>& forms() {
    return registry().forms;
}

Form* findForm(const std::string& className) {
    // With duplicate class names, the form created first is returned.
    for (Form* form : registry().forms)
        if (form->className() == className) return form;
    return nullptr;
}

} // namespace kit
