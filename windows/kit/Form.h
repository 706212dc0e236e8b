#pragma once
// A window of the utility. The app derives one class per window (TFormMain, TFormSiteSurvey,
// ...) and holds its controls as members, each constructed with the form and its name. Forms
// live on the UI thread only.
#include "kit/Control.h"
#include "kit/KeyCodes.h"
#include "kit/ModalResult.h"

#include <functional>
#include <string>
#include <vector>

namespace kit {

class Control;

enum class CloseAction { None, Hide };

// A window's outer size in pixels.
struct Size {
    int width = 0;
    int height = 0;
};
// How the window shows: minimised windows show without taking the foreground.
enum class WindowState { Normal, Minimized };

class Form {
  public:
    // `className` is the window class the Win32 backend registers, e.g. "TFormSiteSurvey".
    explicit Form(std::string className);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& className() const { return className_; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);

    bool visible() const { return visible_; }
    // Shows the form (runs onShow when it was hidden).
    void show();
    void hide();
    // Runs onCloseQuery, then onClose, then hides. On a modal form it ends the modal loop with
    // mrCancel (the loop runs the close events). Closing the main form ends run() with 0; once
    // it has, closing it again does nothing. Asked for while the UI thread waits for the
    // router, the close runs when the exchange is over.
    void close();

    // Shows the form and runs a nested loop (timers and posts keep running) until the modal
    // result is set and the close events allow it, or quit() is called (mrCancel). Returns the
    // result; the form is hidden again. A form already in its modal loop returns mrNone.
    ModalResult showModal();
    bool modal() const { return modal_; }
    ModalResult modalResult() const { return modalResult_; }
    void setModalResult(ModalResult result);

    // The character set of the form's fonts (0: the default); the backend applies it to the form
    // and every control on it, so that a script's glyphs are chosen for it.
    int fontCharset() const { return fontCharset_; }
    void setFontCharset(int charset);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setBounds(int left, int top, int width, int height);
    // Moves a form that takes its size from its layout, keeping that size.
    void setPosition(int left, int top);
    bool positioned() const { return positioned_; }
    // The outer size the form has, or will have when shown, in pixels.
    Size measure();
    // Restores the shown window, makes it the foreground window and brings it to the top.
    void bringToFront();

    // The client area's size in dialog units, for forms whose controls are declared in place.
    void declareClientSize(int width, int height) { declaredClient_ = Place{0, 0, width, height}; }
    const Place& declaredClientSize() const { return declaredClient_; }
    // Another client size in dialog units, for a form whose contents change (the shown window
    // follows); controls anchored right or bottom move by the difference from the declared size.
    void setClientSize(int width, int height);
    const Place& clientSize() const { return client_.width > 0 ? client_ : declaredClient_; }

    // A form given a size opens with it in the middle of the screen's work area; its left and
    // top are not used.
    bool screenCentre() const { return screenCentre_; }
    void setScreenCentre(bool centre);
    // Above every window that does not stay on top, also when another program is active.
    bool stayOnTop() const { return stayOnTop_; }
    void setStayOnTop(bool onTop);

    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState state) { windowState_ = state; }

    // With key preview the form's onKeyDown sees keys before the focused control.
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    // A key pressed while the form is active (entry point for the backend and tests), with the
    // modifier keys held. True when the form or the focused control handled (swallowed) it: it
    // must go no further.
    bool keyDown(int key, ShiftState shift = kShiftNone);
    // The modifier keys held with the key being handled (for Ctrl+A and the like).
    ShiftState keyShift() const { return keyShift_; }

    Control* focusedControl() const { return focused_; }
    void setFocusedControl(Control* control);

    const std::vector<Control*>& controls() const { return controls_; }
    Control* findControl(const std::string& name) const;
    template <class T> T* find(const std::string& name) const {
        return dynamic_cast<T*>(findControl(name));
    }

    std::function<void()> onShow;
    std::function<void()> onHide;
    std::function<void(bool& canClose)> onCloseQuery;
    std::function<void(CloseAction& action)> onClose;
    std::function<void(int& key)> onKeyDown;
    // A mouse button pressed on the form itself (not on a control).
    std::function<void()> onMouseDown;
    // Entry point for the backend and tests.
    void mouseDown();

  private:
    friend class Control;
    void addControl(Control& control);
    void removeControl(Control& control);
    // Runs the close events; false when they keep the form open.
    bool runCloseEvents();

    std::string className_;
    std::string caption_;
    bool visible_ = false;
    bool modal_ = false;
    bool keyPreview_ = false;
    ShiftState keyShift_ = kShiftNone;
    bool closeDeferred_ = false;
    bool positioned_ = false;
    bool screenCentre_ = false;
    bool stayOnTop_ = false;
    WindowState windowState_ = WindowState::Normal;
    Place declaredClient_;
    Place client_;
    ModalResult modalResult_ = mrNone;
    int fontCharset_ = 0;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    Control* focused_ = nullptr;
    std::vector<Control*> controls_;
};

// The application's main form: closing it ends the loop. Forms register themselves in
// creation order; findForm looks one up by class name.
void setMainForm(Form* form);
Form* mainForm();
const std::vector<Form*>& forms();
Form* findForm(const std::string& className);

} // namespace kit
