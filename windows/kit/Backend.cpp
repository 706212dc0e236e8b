#include "kit/Backend.h"

#include "kit/HeadlessBackend.h"

namespace kit {

namespace {
Backend* current = nullptr;
} // namespace

Backend& backend() {
    return current ? *current : headless();
}

void setBackend(Backend* backend) {
    current = backend;
}

ModalResult messageBox(const std::string& text, const std::string& caption, MessageKind kind) {
    return backend().messageBox(text, caption, kind);
}

Size Backend::formSize(Form& form) {
    if (form.width() > 0 && form.height() > 0) return {form.width(), form.height()};
    // The default dialog font at 96 DPI averages 6 by 13 pixels; the frame adds a caption and
    // thin borders.
    const Place& client = form.declaredClientSize();
    return {client.width * 6 / 4 + 6, client.height * 13 / 8 + 29};
}

} // namespace kit
