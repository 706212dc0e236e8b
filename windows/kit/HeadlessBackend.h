#pragma once
// The backend with no window at all: it records what would be shown, answers message boxes
// from a script, and lets tests act when a modal loop starts.
#include "kit/Backend.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace kit {

struct MessageBoxRecord {
    std::string text;
    std::string caption;
    MessageKind kind;
};

struct PopupRecord {
    PopupMenu* menu;
    int x;
    int y;
};

class HeadlessBackend : public Backend {
  public:
    HeadlessBackend();
    ~HeadlessBackend() override;

    // Every message box so far, oldest first.
    const std::vector<MessageBoxRecord>& messageBoxes() const { return messageBoxes_; }
    // Answers for the next boxes, in order; without one a box answers with its first button
    // (OK, Yes or Retry).
    void answerNextMessageBox(ModalResult answer) { answers_.push_back(answer); }

    const std::vector<PopupRecord>& popups() const { return popups_; }

    // Runs when a form enters its modal loop, after it was shown: the test plays the user.
    std::function<void(Form&)> onModal;

    // Forgets the records, the scripted answers and the modal hook.
    void reset();

    void modalStarted(Form& form) override;
    void popupShown(PopupMenu& menu, int x, int y) override;
    ModalResult messageBox(const std::string& text, const std::string& caption,
                           MessageKind kind) override;
    bool waitForWork(uint32_t timeoutMs) override;
    void wake() override;

  private:
    struct Waker;
    std::vector<MessageBoxRecord> messageBoxes_;
    std::deque<ModalResult> answers_;
    std::vector<PopupRecord> popups_;
    std::unique_ptr<Waker> waker_;
};

// The built-in headless backend (in use unless another was set).
HeadlessBackend& headless();

} // namespace kit
