#include "kit/win32/Fonts.h"

#include <cstddef>

namespace kit {
namespace win32 {

namespace {

LOGFONTW messageFont() {
    // XP does not know the last member (the padded border width) and refuses the larger size.
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = offsetof(NONCLIENTMETRICSW, lfMessageFont) + sizeof(LOGFONTW);
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
        return metrics.lfMessageFont;
    LOGFONTW fallback = {};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(fallback), &fallback);
    return fallback;
}

HFONT makeFont(bool bold) {
    LOGFONTW font = messageFont();
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    return CreateFontIndirectW(&font);
}

} // namespace

HFONT guiFont(bool bold) {
    static HFONT normal = makeFont(false);
    static HFONT heavy = makeFont(true);
    return bold ? heavy : normal;
}

} // namespace win32
} // namespace kit
