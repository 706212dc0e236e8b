#pragma once
// Labels and pictures: the STATIC class. A click on either runs the model's onClick.
#include "kit/win32/ControlWindow.h"

namespace kit {

class Label;
class Picture;

namespace win32 {

class LabelWindow : public ControlWindow {
  public:
    explicit LabelWindow(Label& label);
    // The text's height when wrapped at the automatic layout's width.
    SIZE preferredSize() const override;
    void command(WORD code) override;

  protected:
    const wchar_t* windowClass() const override { return L"STATIC"; }
    // Text as it is: an "&" in a network name is no mnemonic.
    DWORD style() const override { return SS_LEFT | SS_NOTIFY | SS_NOPREFIX; }
};

class PictureWindow : public ControlWindow {
  public:
    explicit PictureWindow(Picture& picture);
    SIZE preferredSize() const override { return SIZE{32, 32}; }
    void command(WORD code) override;

  protected:
    const wchar_t* windowClass() const override { return L"STATIC"; }
    DWORD style() const override { return SS_ICON | SS_CENTERIMAGE | SS_NOTIFY; }
    bool captionIsText() const override { return false; }
    void applyKind() override;

  private:
    Picture& picture_;
};

} // namespace win32
} // namespace kit
