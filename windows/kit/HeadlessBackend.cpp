#include "kit/HeadlessBackend.h"

#include "platform/Threads.h"

namespace kit {

struct HeadlessBackend::Waker {
    platform::Event work{false};
};

HeadlessBackend::HeadlessBackend() : waker_(std::make_unique<Waker>()) {}
HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::reset() {
    messageBoxes_.clear();
    answers_.clear();
    popups_.clear();
    onModal = nullptr;
}

void HeadlessBackend::modalStarted(Form& form) {
    if (onModal) onModal(form);
}

void HeadlessBackend::popupShown(PopupMenu& menu, int x, int y) {
    popups_.push_back(PopupRecord{&menu, x, y});
}

ModalResult HeadlessBackend::messageBox(const std::string& text, const std::string& caption,
                                        MessageKind kind) {
    messageBoxes_.push_back(MessageBoxRecord{text, caption, kind});
    if (!answers_.empty()) {
        ModalResult answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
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
    static HeadlessBackend instance;
    return instance;
}

} // namespace kit
