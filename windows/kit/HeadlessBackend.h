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

    // The user's input, queued as a real window system queues it: the loop takes one event per
    // turn (so a modal loop sees its result before the next one) and an exchange's wait leaves
    // it queued. kit::testing::pressKey and click queue the usual events.
    // `closes`: the event asks to close a window (Escape, the close button), which an exchange's
    // wait sees while it is queued.
    void queueInput(std::function<void()> event, bool closes = false);
    size_t queuedInput() const { return input_.size(); }
    // A message another thread or program sends to a window: delivered at the UI thread's next
    // turn or inside any wait, an exchange's included, as the system delivers sent messages.
    // Safe from any thread.
    void send(std::function<void()> message);

    // Forgets the records, the scripted answers and the modal hook.
    void reset();

    void modalStarted(Form& form) override;
    void popupShown(PopupMenu& menu, int x, int y) override;
    void processNative() override;
    void processQuiet() override;
    bool hasInput() override { return !input_.empty(); }
    bool closeRequested() override;
    ModalResult messageBox(const std::string& text, const std::string& caption,
                           MessageKind kind) override;
    bool waitForWork(uint32_t timeoutMs) override;
    void wake() override;

  private:
    struct Waker;
    std::vector<MessageBoxRecord> messageBoxes_;
    std::deque<ModalResult> answers_;
    std::vector<PopupRecord> popups_;
    struct Input {
        std::function<void()> event;
        bool closes;
    };
    std::deque<Input> input_;
    struct SentMessages;
    std::unique_ptr<SentMessages> sent_;
    std::unique_ptr<Waker> waker_;
};

// The built-in headless backend (in use unless another was set).
HeadlessBackend& headless();

} // namespace kit
