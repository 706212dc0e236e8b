#pragma once
// Tab controls and their pages. Each page is a plain window beside the tab control (as a
// property sheet's pages are), laid over its display area and just above it in the Z order, so
// that Tab reaches the strip itself and then the shown page's controls; only the active page
// is shown.
#include "kit/win32/ControlWindow.h"

#include <vector>

namespace kit {

class PageControl;
class TabSheet;

namespace win32 {

class PageControlWindow : public ControlWindow {
  public:
    explicit PageControlWindow(PageControl& pages);
    SIZE preferredSize() const override { return SIZE{400, 300}; }
    LRESULT notify(const NMHDR& header) override;
    // The pages are the tab control's siblings.
    HWND childParent() const override { return GetParent(handle()); }

  protected:
    const wchar_t* windowClass() const override;
    DWORD style() const override { return WS_TABSTOP; }
    bool captionIsText() const override { return false; }
    void applyKind() override;

  private:
    PageControl& pages_;
    std::vector<TabSheet*> tabs_;
};

// A container window of our own class; also the stand-in for controls of no other kind.
class PanelWindow : public ControlWindow {
  public:
    static void registerClass(HINSTANCE instance);
    explicit PanelWindow(Control& control) : ControlWindow(control) {}

  protected:
    const wchar_t* windowClass() const override;
    DWORD style() const override { return WS_CLIPCHILDREN; }
    DWORD extendedStyle() const override { return WS_EX_CONTROLPARENT; }
    bool captionIsText() const override { return false; }
};

class TabSheetWindow : public PanelWindow {
  public:
    explicit TabSheetWindow(TabSheet& sheet);

  protected:
    bool shown() const override;
    void applyKind() override;

  private:
    TabSheet& sheet_;
    bool stacked_ = false;
};

} // namespace win32
} // namespace kit
