/*
 * Connects the EDIT control to the Edit and Memo models in both directions. applyKind writes the
 * model's text and flags into the window, and touches the text only when it differs, so the caret
 * is not reset for nothing. For a one-line field, message() answers each printable WM_CHAR and
 * passes it to the model's pressKey along with the window's current selection, so the window's own
 * procedure never inserts it. Changes that come without a character reach command() as EN_CHANGE,
 * and command() copies the window's text into the model when it differs; a memo takes all its
 * changes this way.
 */
#include "kit/win32/EditWindows.h"

#include "kit/Edit.h"
#include "kit/Memo.h"
#include "platform/win32/WideText.h"

namespace kit {
namespace win32 {

namespace {

constexpr wchar_t kBullet = 0x25CF;

// The buffer has room for the terminator that GetWindowTextW writes, and is then trimmed to the
// count copied, so the string holds no trailing zero.
std::wstring windowText(HWND window) {
    int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(GetWindowTextW(window, &text[0], length + 1));
    return text;
}

// By hand rather than with a string stream, which would pull the locale code into the program.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The text is split on \n and one trailing \r is dropped per line: "a\r\n\nb\n" gives "a", "",
    // "b". A final newline adds no empty line, and empty text gives no lines.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

} // namespace

EditWindow::EditWindow(Edit& edit) : ControlWindow(edit), edit_(edit) {}

DWORD EditWindow::style() const {
    return ES_AUTOHSCROLL | WS_TABSTOP | (edit_.masked() ? ES_PASSWORD : 0) |
           (edit_.readOnly() ? ES_READONLY : 0);
}

void EditWindow::applyKind() {
    HWND window = handle();
    std::wstring text = platform::toWide(edit_.text());
    // Comparing first keeps SetWindowTextW, and the EN_CHANGE it raises, from running when nothing
    // changed. The model's selection is put back only after a real text change, because setting
    // the text moves the caret.
    if (windowText(window) != text) {
        SetWindowTextW(window, text.c_str());
        SendMessageW(window, EM_SETSEL, edit_.selStart(), edit_.selStart() + edit_.selLength());
    }
    // A password character of 0 shows the text plainly; the window is repainted only when the
    // character actually changes.
    wchar_t mask = edit_.masked() ? kBullet : 0;
    if (static_cast<wchar_t>(SendMessageW(window, EM_GETPASSWORDCHAR, 0, 0)) != mask) {
        SendMessageW(window, EM_SETPASSWORDCHAR, mask, 0);
        InvalidateRect(window, nullptr, TRUE);
    }
    SendMessageW(window, EM_SETREADONLY, edit_.readOnly(), 0);
    SendMessageW(window, EM_SETLIMITTEXT, edit_.maxLength(), 0);
}

void EditWindow::type(char32_t key) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // The mouse or arrow keys may have moved the selection since the model last saw it, so the
    // model takes the window's selection (end minus start is its length) before it decides what
    // the key does.
    edit_.setSelection(static_cast<int>(start), static_cast<int>(end - start));
    edit_.pressKey(key);
}

bool EditWindow::message(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_CHAR) return false;
    auto unit = static_cast<wchar_t>(wParam);
    result = 0;
    // A character outside the basic plane arrives as two WM_CHAR messages. The high half is held,
    // and the low half completes it: 0xD801 then 0xDC02 gives 0x10000 + (1 << 10) + 2 = 0x10402. A
    // low half with no held high half is dropped.
    if (unit >= 0xD800 && unit < 0xDC00) {
        highSurrogate_ = unit;
        return true;
    }
    if (unit >= 0xDC00 && unit < 0xE000) {
        if (highSurrogate_)
            type(0x10000 + ((char32_t(highSurrogate_) - 0xD800) << 10) + (unit - 0xDC00));
        highSurrogate_ = 0;
        return true;
    }
    // Answering true keeps the character away from the EDIT procedure; only the model decides
    // whether it enters the text.
    if (unit == Edit::kBackspace || unit >= 0x20) {
        type(unit);
        return true;
    }
    // Other control characters are the field's own editing commands (copy, paste, select all).
    return false;
}

void EditWindow::command(WORD code) {
    // Changes that bypass the keys (paste, cut, Delete) reach the model as a new text.
    if (code != EN_CHANGE) return;
    std::string text = platform::fromWide(windowText(handle()));
    // Comparing first stops the model's own write-back, which also raises EN_CHANGE, from being
    // fed back in as a user edit.
    if (text != edit_.text()) edit_.setText(text);
}

MemoWindow::MemoWindow(Memo& memo) : ControlWindow(memo), memo_(memo) {}

DWORD MemoWindow::style() const {
    // ES_WANTRETURN makes Enter insert a line break instead of going to the default button.
    return ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP |
           (memo_.readOnly() ? ES_READONLY : 0);
}

void MemoWindow::applyKind() {
    std::wstring text = platform::toWide(memo_.text());
    if (windowText(handle()) != text) SetWindowTextW(handle(), text.c_str());
    SendMessageW(handle(), EM_SETREADONLY, memo_.readOnly(), 0);
}

void MemoWindow::command(WORD code) {
    if (code != EN_CHANGE) return;
    std::string text = platform::fromWide(windowText(handle()));
    // The memo model takes lines, so the window's text is split at its line breaks.
    if (text != memo_.text()) memo_.setLines(splitLines(text));
}

} // namespace win32
} // namespace kit
