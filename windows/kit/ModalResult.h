#pragma once
// The answer a modal form or a message box ends with; values match the Windows dialog ids.

namespace kit {

enum ModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
};

} // namespace kit
