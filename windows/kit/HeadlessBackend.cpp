/*
 * Plays the window system with no windows. User input waits in an unlocked queue touched only by
 * the UI thread, while sent messages sit behind a lock so any thread can add them; both wake the
 * loop through one event. Each processNative turn first drains every sent message, then runs at
 * most one input event. Message boxes and popups are only recorded, and each box returns a
 * scripted answer or its first button.
 */
#include "kit/HeadlessBackend.h"

#include "kit/Guard.h"
#include "platform/Threads.h"

namespace kit {

struct HeadlessBackend::Waker {
    platform::Event work{false};
};

struct HeadlessBackend::SentMessages {
    platform::Lock lock;
    std::deque<std::function<void()>> messages;
};

HeadlessBackend::HeadlessBackend()
    : sent_(std::make_unique<SentMessages>()), waker_(std::make_unique<Waker>()) {}
HeadlessBackend::~HeadlessBackend() = default;

// Leaves sent messages queued, since other threads may still be adding them.
void HeadlessBackend::reset() {
    input_.clear();
    messageBoxes_.clear();
    answers_.clear();
    popups_.clear();
    onModal = nullptr;
}

void HeadlessBackend::modalStarted(Form& form) {
    if (onModal) onModal(form);
}

void HeadlessBackend::queueInput(std::function<void()> event, bool closes) {
    input_.push_back(Input{std::move(event), closes});
    wake();
}

// Scans the whole queue, so a close event anywhere behind other input still counts.
bool HeadlessBackend::closeRequested() {
    for (const Input& input : input_)
        if (input.closes) return true;
    return false;
}

void HeadlessBackend::send(std::function<void()> message) {
    {
        platform::ScopedLock hold(sent_->lock);
        sent_->messages.push_back(std::move(message));
    }
    wake();
}

// Each message is taken under the lock but run outside it, so a message may send another; the loop
// keeps going until the queue is empty, so those are delivered in the same turn.
void HeadlessBackend::processQuiet() {
    for (;;) {
        std::function<void()> message;
        {
            platform::ScopedLock hold(sent_->lock);
            if (sent_->messages.empty()) return;
            message = std::move(sent_->messages.front());
            sent_->messages.pop_front();
        }
        guarded("a sent message", message);
    }
}

void HeadlessBackend::processNative() {
    processQuiet();
    // Only one input event per turn, so a modal loop started by this event sees its result before
    // the next event runs.
    if (input_.empty()) return;
    // Moved out before the pop so that the event stays alive while it runs.
    std::function<void()> event = std::move(input_.front().event);
    input_.pop_front();
    guarded("an input event", event);
}

void HeadlessBackend::popupShown(PopupMenu& menu, int x, int y) {
    popups_.push_back(PopupRecord{&menu, x, y});
}

ModalResult HeadlessBackend::messageBox(const std::string& text, const std::string& caption,
                                        MessageKind kind) {
    messageBoxes_.push_back(MessageBoxRecord{text, caption, kind});
    // Scripted answers are used first, in the order they were given, whatever the box's buttons.
    if (!answers_.empty()) {
        ModalResult answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    // With no script, the box answers with its first button: mrYes for YesNo and YesNoCancel,
    // mrRetry for RetryCancel, mrOk for Ok and OkCancel.
    switch (kind.buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return mrYes;
    case MessageButtons::RetryCancel:
        return mrRetry;
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        break;
    }
    return mrOk;
}

bool HeadlessBackend::waitForWork(uint32_t timeoutMs) {
    return waker_->work.wait(timeoutMs);
}

void HeadlessBackend::wake() {
    waker_->work.set();
}

HeadlessBackend& headless() {
    // Never destroyed: a worker may still be waking the UI thread when the process exits.
    static HeadlessBackend* instance = new HeadlessBackend;
    return *instance;
}

} // namespace kit
