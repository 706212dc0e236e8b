/*
 * Makes and caches the GDI fonts that controls draw with, built from the system message font with
 * a chosen weight and character set, and measures each font handle's dialog base units once.
 */
#include "kit/win32/Fonts.h"

#include "kit/Control.h"
#include "kit/Form.h"

#include <cstddef>
#include <map>
#include <utility>

namespace kit {
namespace win32 {

namespace {

LOGFONTW messageFont() {
    // XP does not know the last member (the padded border width) and refuses the larger size.
    NONCLIENTMETRICSW metrics = {};
    // cbSize ends right after lfMessageFont, so only the members up to it are filled. When the
    // call fails, the stock GUI font's description is used instead.
    metrics.cbSize = offsetof(NONCLIENTMETRICSW, lfMessageFont) + sizeof(LOGFONTW);
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
        return metrics.lfMessageFont;
    LOGFONTW fallback = {};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(fallback), &fallback);
    return fallback;
}

HFONT makeFont(bool bold, int charset) {
    LOGFONTW font = messageFont();
    // A charset of 0 becomes DEFAULT_CHARSET.
    font.lfCharSet = static_cast<BYTE>(charset == 0 ? DEFAULT_CHARSET : charset);
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    return CreateFontIndirectW(&font);
}

} // namespace

HFONT guiFont(bool bold, int charset) {
    // Made once per kind and kept for the whole run, as the controls hold them.
    static std::map<std::pair<bool, int>, HFONT> fonts;
    // operator[] inserts a null handle for a new key, so the first call for a kind creates its
    // font. A creation that fails stays null and is tried again on the next call. The fonts are
    // never deleted.
    HFONT& font = fonts[{bold, charset}];
    if (!font) font = makeFont(bold, charset);
    return font;
}

SIZE dialogBaseUnits(HFONT font) {
    static std::map<HFONT, SIZE> known;
    auto found = known.find(font);
    if (found != known.end()) return found->second;
    HDC context = GetDC(nullptr);
    HGDIOBJ old = SelectObject(context, font);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(context, &metrics);
    const wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent = {};
    GetTextExtentPoint32W(context, letters, 52, &extent);
    SelectObject(context, old);
    ReleaseDC(nullptr, context);
    // The width of the 52 letters divided by 26 is twice the average letter, and (x + 1) / 2
    // halves it, rounding up: 312 pixels gives 12, then 6.
    SIZE units = {(extent.cx / 26 + 1) / 2, metrics.tmHeight};
    // A zero or negative measurement falls back to 6 by 13.
    if (units.cx <= 0 || units.cy <= 0) units = SIZE{6, 13};
    known[font] = units;
    return units;
}

HFONT fontOf(const Control& control) {
    return guiFont(control.bold(), control.form().fontCharset());
}

} // namespace win32
} // namespace kit
