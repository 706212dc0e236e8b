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
struct ListChange;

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
    // Writes only the part of the model that changed.
    void applyChange(const ListChange& change);

  protected:
    const wchar_t* windowClass() const override;
    DWORD style() const override;
    DWORD extendedStyle() const override { return WS_EX_CLIENTEDGE; }
    bool captionIsText() const override { return false; }
    void applyKind() override;
    bool message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    POINT contextPoint(LPARAM lParam) const;
    void applyAll();
    void applyColumns();
    void applyRows();
    void applyRow(int index);
    void applyCell(int index, int column);
    void applyRowState(int index);
    void applyImages();
    int shownRows() const;
    // Whether the window shows the rows the model had just before `change`.
    bool holdsRowsBefore(const ListChange& change) const;
    void setRedraw(bool on);
    LRESULT customDraw(const NMLVCUSTOMDRAW& draw) const;
    void infoTip(const NMLVGETINFOTIPW& tip) const;

    ListView& list_;
    int shownColumns_ = 0;
    HIMAGELIST images_ = nullptr;
    // Inside the model's batch: drawing stays off until it ends.
    bool batching_ = false;
    // Writing a part of the model: the list's notifications are our own.
    bool applyingChange_ = false;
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
