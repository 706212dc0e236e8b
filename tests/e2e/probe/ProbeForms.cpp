/*
 * Builds a probe window with one of each control kind plus a modal dialog for the end-to-end
 * driver to work on. Each handler writes its outcome into a label caption, which the driver reads
 * back as text. Other handlers time list filling and painting, run a slow exchange under a message
 * box, report the font charset in use, and show WM_DEVICECHANGE codes.
 */
#include "ProbeForms.h"

#include <windows.h>

#include "kit/win32/Native.h"
#include "kit/win32/Win32Backend.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kFillRows = 64;
constexpr int kFillColumns = 6;

double elapsedMs(const LARGE_INTEGER& start) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    // For example, 300000 counts at a frequency of 10000000 give 30.0 ms.
    return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

BOOL CALLBACK paintNow(HWND window, LPARAM) {
    // RDW_UPDATENOW paints pending invalid areas before returning, so the loop's timing in
    // fillRows includes the painting.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return TRUE;
}

} // namespace

TFormProbeDialog::TFormProbeDialog() : kit::Form("TFormProbeDialog") {
    setCaption("Probe dialog");
    LabDialog.setCaption("A modal dialog");
    btnOk.setCaption("OK");
    // Pressing OK closes the dialog with mrOk, which btnModal's handler on the probe shows as its
    // result.
    btnOk.setModalResult(kit::mrOk);
}

TFormProbe::TFormProbe(TFormProbeDialog& dialog) : kit::Form("TFormProbe"), dialog_(dialog) {
    setCaption("Probe");
    LabTitle.setCaption("Every kind of control");
    EdtCode.setMaxLength(4);
    EdtCode.onKeyPress = [](char32_t& key) {
        // Only digits and backspace pass unchanged; any other key is set to 0, and setMaxLength
        // caps the field at 4 characters.
        if (key != kit::Edit::kBackspace && (key < '0' || key > '9')) key = 0;
    };
    btnCopy.setCaption("Copy");
    btnCopy.onClick = [this] { LabEcho.setCaption("echo " + EdtCode.text()); };
    // The field has the focus when the window opens; clicking a button takes it away.
    EdtCode.setFocus();
    EdtCode.onExit = [this] { LabLeft.setCaption("left " + EdtCode.text()); };
    btnModal.setCaption("Dialog");
    btnModal.onClick = [this] {
        // showModal returns once the dialog closes, so the label shows the result as a number.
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
    btnFill.setCaption("Fill 64 rows");
    btnFill.onClick = [this] { fillRows(); };
    for (int column = 0; column < kFillColumns; ++column)
        ListViewFill.addColumn("Column " + std::to_string(column + 1), 60);
    TimerTicks.onTimer = [this] {
        ++ticks_;
        LabTicks.setCaption("ticks " + std::to_string(ticks_));
        // The gauge wraps around, so tick 150 shows 50.
        GaugeTicks.setProgress(ticks_ % 100);
    };
    btnBoxDuringExchange.setCaption("Box during exchange");
    btnBoxDuringExchange.onClick = [this] {
        // The exchange timer is enabled before the box opens, so its tick can arrive while the box
        // waits for an answer. The label then gives the milliseconds between the end of the
        // exchange and the answer.
        TimerSlowExchange.setEnabled(true);
        const kit::ModalResult answer = kit::messageBox(
            "Press Enter", "Probe", {kit::MessageIcon::Information, kit::MessageButtons::Ok});
        LabBox.setCaption("box answered " + std::to_string(answer) + " at " +
                          std::to_string(GetTickCount() - exchangeEnded_) + " ms after");
    };
    TimerSlowExchange.onTimer = [this] {
        // Disabling the timer first makes each enable run exactly one exchange.
        TimerSlowExchange.setEnabled(false);
        // The thread holds its own reference to the flag, so the flag stays alive whichever side
        // finishes first.
        auto done = std::make_shared<std::atomic<bool>>(false);
        kit::startThread([done] {
            Sleep(8000); // long enough for the driver to press Enter meanwhile
            *done = true;
            kit::wakeUiThread();
        });
        LabBox.setCaption("exchange running");
        kit::waitForExchange([done] { return done->load(); });
        exchangeEnded_ = GetTickCount();
        LabBox.setCaption("exchange over");
    };
    btnCharset.setCaption("Charset 128");
    btnCharset.onClick = [this] {
        setFontCharset(128);
        LOGFONTW font = {};
        HFONT used = reinterpret_cast<HFONT>(SendMessageW(
            kit::win32::Win32Backend::get().nativeOf(LabTitle)->handle(), WM_GETFONT, 0, 0));
        GetObjectW(used, sizeof(font), &font);
        LabCharset.setCaption("charset " + std::to_string(font.lfCharSet));
    };
    onShow = [this] {
        TimerTicks.setEnabled(true);
        // The caption is set through kit::post from a worker thread, so the label changes only
        // once the post reaches the UI side.
        kit::startThread([this] { kit::post([this] { LabWorker.setCaption("worker posted"); }); });
    };
}

void TFormProbe::fillRows() {
    ListViewFill.clear(); // each press fills an empty list
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    // Only the work between the start count and endUpdate counts as fill time; painting is timed
    // separately below.
    ListViewFill.beginUpdate();
    for (int row = 0; row < kFillRows; ++row) {
        ListViewFill.addItem(kit::ListItem{});
        // Column 0 is the item's caption and the other columns are its sub-items, shifted down by
        // one: row 3, column 2 writes "3.2" as sub-item 1.
        for (int column = 0; column < kFillColumns; ++column) {
            std::string text = std::to_string(row) + "." + std::to_string(column);
            if (column == 0)
                ListViewFill.setCaption(row, text);
            else
                ListViewFill.setSubItem(row, column - 1, text);
        }
    }
    ListViewFill.endUpdate();
    double fillMs = elapsedMs(start);
    // The paint the fill caused is UI time too.
    QueryPerformanceCounter(&start);
    // Every top-level window of this thread is redrawn right away, so the paint time covers what
    // the fill invalidated.
    EnumThreadWindows(GetCurrentThreadId(), paintNow, 0);
    char text[64];
    std::snprintf(text, sizeof(text), "press %d: fill %.1f ms, paint %.1f ms", ++fills_, fillMs,
                  elapsedMs(start));
    LabFill.setCaption(text);
}

bool TFormProbe::WndProc(uint32_t message, uintptr_t wParam, intptr_t, intptr_t& result) {
    // Every other message returns false and is left unhandled here.
    if (message != WM_DEVICECHANGE) return false;
    char text[32];
    // wParam carries the device event code, shown as four hex digits, such as "device 0x8000";
    // result is set to TRUE.
    std::snprintf(text, sizeof(text), "device 0x%04X", static_cast<unsigned>(wParam));
    LabDevice.setCaption(text);
    result = TRUE;
    return true;
}
