/*
 * Holds the backend in use in a file-local pointer; while it is null, backend() and messageBox()
 * fall back to the headless backend.
 */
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

} // namespace kit
