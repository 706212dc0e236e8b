#pragma once
// Drop-down lists, report-style list views and progress bars: the common controls that show
// the model's items.
#include "kit/win32/ControlWindow.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace kit {

class ComboBox;
class Gauge;
class ListView;

namespace win32 {

class ComboBoxWindow : public ControlWindow {
  public:
    explicit ComboBoxWindow(ComboBox& box);
    SIZE preferredSize() const override { return SIZE{200, 22}; }
    LONG dropDownHeight() const override { return 180; }
    void command(WORD code) override;

  protected:
    const wchar_t* windowClass() const override { return L"COMBOBOX"; }
    DWORD style() const override { return CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP; }
    bool captionIsText() const override { return false; }
    void applyKind() override;

  private:
    ComboBox& box_;
    std::vector<std::string> shownItems_;
};

class ListViewWindow : public ControlWindow {
  public:
    explicit ListViewWindow(ListView& list);
    SIZE preferredSize() const override { return SIZE{360, 140}; }
    LRESULT notify(const NMHDR& header) override;

  protected:
    const wchar_t* windowClass() const override;
    DWORD style() const override;
    DWORD extendedStyle() const override { return WS_EX_CLIENTEDGE; }
    bool captionIsText() const override { return false; }
    void applyKind() override;

  private:
    void applyColumns();
    void applyRows();
    void applyImages();

    ListView& list_;
    int shownColumns_ = 0;
    HIMAGELIST images_ = nullptr;
};

class GaugeWindow : public ControlWindow {
  public:
    explicit GaugeWindow(Gauge& gauge);
    SIZE preferredSize() const override { return SIZE{360, 18}; }

  protected:
    const wchar_t* windowClass() const override;
    DWORD style() const override { return 0; }
    bool captionIsText() const override { return false; }
    void applyKind() override;

  private:
    Gauge& gauge_;
};

} // namespace win32
} // namespace kit
