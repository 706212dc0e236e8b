#include "ProbeForms.h"

#include <windows.h>

#include <cstdio>

TFormProbeDialog::TFormProbeDialog() : kit::Form("TFormProbeDialog") {
    setCaption("Probe dialog");
    LabDialog.setCaption("A modal dialog");
    btnOk.setCaption("OK");
    btnOk.setModalResult(kit::mrOk);
}

TFormProbe::TFormProbe(TFormProbeDialog& dialog) : kit::Form("TFormProbe"), dialog_(dialog) {
    setCaption("Probe");
    LabTitle.setCaption("Every kind of control");
    EdtCode.setMaxLength(4);
    EdtCode.onKeyPress = [](char32_t& key) {
        if (key != kit::Edit::kBackspace && (key < '0' || key > '9')) key = 0;
    };
    btnCopy.setCaption("Copy");
    btnCopy.onClick = [this] { LabEcho.setCaption("echo " + EdtCode.text()); };
    btnModal.setCaption("Dialog");
    btnModal.onClick = [this] {
        LabModal.setCaption("result " + std::to_string(dialog_.showModal()));
    };
    CheckOption.setCaption("Option");
    CheckOption.onClick = [this] { LabOption.setCaption(CheckOption.checked() ? "on" : "off"); };
    cbChoice.setItems({"alpha", "beta", "gamma"});
    cbChoice.onChange = [this] { LabChoice.setCaption("chose " + cbChoice.text()); };
    ListViewRows.addColumn("Name", 120);
    ListViewRows.addColumn("Value", 80);
    ListViewRows.addItem(kit::ListItem{"one", {"1"}});
    ListViewRows.addItem(kit::ListItem{"two", {"2"}});
    SheetA.setCaption("First");
    SheetB.setCaption("Second");
    LabOnA.setCaption("On the first page");
    btnOnB.setCaption("On the second page");
    TimerTicks.onTimer = [this] {
        ++ticks_;
        LabTicks.setCaption("ticks " + std::to_string(ticks_));
        GaugeTicks.setProgress(ticks_ % 100);
    };
    onShow = [this] {
        TimerTicks.setEnabled(true);
        kit::startThread([this] { kit::post([this] { LabWorker.setCaption("worker posted"); }); });
    };
}

bool TFormProbe::WndProc(uint32_t message, uintptr_t wParam, intptr_t, intptr_t& result) {
    if (message != WM_DEVICECHANGE) return false;
    char text[32];
    std::snprintf(text, sizeof(text), "device 0x%04X", static_cast<unsigned>(wParam));
    LabDevice.setCaption(text);
    result = TRUE;
    return true;
}
