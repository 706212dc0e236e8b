#pragma once
// A small program on the kit's Win32 backend that shows one control of every kind, so that the
// harness can prove, without the utility, that the driver sees and drives real windows and
// that the user's input reaches the model. It also times filling a list view the way the
// utility's windows fill theirs.
#include "kit/Kit.h"

class TFormProbeDialog : public kit::Form {
  public:
    TFormProbeDialog();

    kit::Label LabDialog{*this, "LabDialog"};
    kit::Button btnOk{*this, "btnOk"};
};

class TFormProbe : public kit::Form {
  public:
    explicit TFormProbe(TFormProbeDialog& dialog);

    kit::Label LabTitle{*this, "LabTitle"};
    kit::Edit EdtCode{*this, "EdtCode"};
    kit::Button btnCopy{*this, "btnCopy"};
    kit::Button btnModal{*this, "btnModal"};
    kit::Label LabEcho{*this, "LabEcho"};
    kit::Label LabLeft{*this, "LabLeft"};
    kit::CheckBox CheckOption{*this, "CheckOption"};
    kit::Label LabOption{*this, "LabOption"};
    kit::ComboBox cbChoice{*this, "cbChoice"};
    kit::Label LabChoice{*this, "LabChoice"};
    kit::ListView ListViewRows{*this, "ListViewRows"};
    kit::PageControl Pages{*this, "Pages"};
    kit::TabSheet SheetA{*this, "SheetA", Pages};
    kit::Label LabOnA{*this, "LabOnA", &SheetA};
    kit::TabSheet SheetB{*this, "SheetB", Pages};
    kit::Button btnOnB{*this, "btnOnB", &SheetB};
    kit::Gauge GaugeTicks{*this, "GaugeTicks"};
    kit::Label LabTicks{*this, "LabTicks"};
    kit::Label LabWorker{*this, "LabWorker"};
    kit::Label LabDevice{*this, "LabDevice"};
    kit::Label LabModal{*this, "LabModal"};
    kit::Button btnFill{*this, "btnFill"};
    kit::Label LabFill{*this, "LabFill"};
    kit::ListView ListViewFill{*this, "ListViewFill"};
    kit::Timer TimerTicks{200};
    // A message box that stays up while a timer runs an 8 s exchange underneath it.
    kit::Button btnBoxDuringExchange{*this, "btnBoxDuringExchange"};
    kit::Label LabBox{*this, "LabBox"};
    kit::Timer TimerSlowExchange{500};
    // Switches the form's character set and shows the one its controls' fonts carry.
    kit::Button btnCharset{*this, "btnCharset"};
    kit::Label LabCharset{*this, "LabCharset"};

    // The window messages the kit leaves to the program.
    bool WndProc(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t& result);

  private:
    // Fills ListViewFill cell by cell in one batch and shows the UI time it took.
    void fillRows();

    TFormProbeDialog& dialog_;
    int ticks_ = 0;
    unsigned long exchangeEnded_ = 0;
    int fills_ = 0;
};
