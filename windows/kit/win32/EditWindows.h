#pragma once
// One-line and multi-line text fields: the EDIT class. Typed characters go through the
// model's key rules (its onKeyPress filter, read-only, maximum length) and the model's text is
// written back; changes the model cannot see key by key (paste, delete) are copied into it.
#include "kit/win32/ControlWindow.h"

namespace kit {

class Edit;
class Memo;

namespace win32 {

class EditWindow : public ControlWindow {
  public:
    explicit EditWindow(Edit& edit);
    void command(WORD code) override;

  protected:
    const wchar_t* windowClass() const override { return L"EDIT"; }
    DWORD style() const override;
    DWORD extendedStyle() const override { return WS_EX_CLIENTEDGE; }
    bool captionIsText() const override { return false; }
    void applyKind() override;
    bool message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void type(char32_t key);

    Edit& edit_;
    wchar_t highSurrogate_ = 0;
};

class MemoWindow : public ControlWindow {
  public:
    explicit MemoWindow(Memo& memo);
    SIZE preferredSize() const override { return SIZE{360, 80}; }
    void command(WORD code) override;

  protected:
    const wchar_t* windowClass() const override { return L"EDIT"; }
    DWORD style() const override;
    DWORD extendedStyle() const override { return WS_EX_CLIENTEDGE; }
    bool captionIsText() const override { return false; }
    void applyKind() override;

  private:
    Memo& memo_;
};

} // namespace win32
} // namespace kit
