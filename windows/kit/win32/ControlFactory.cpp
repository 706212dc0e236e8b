/*
 * Maps a model control to its native counterpart by trying dynamic_cast against each known kind in
 * turn. The first match wins, so a kind derived from another listed kind has to be tested before
 * it. Anything that matches no kind gets a panel window. Popup menus get a placeholder that owns
 * no window.
 */
#include "kit/win32/ControlFactory.h"

#include "kit/Kit.h"
#include "kit/win32/ButtonWindows.h"
#include "kit/win32/EditWindows.h"
#include "kit/win32/ListWindows.h"
#include "kit/win32/PageWindows.h"
#include "kit/win32/StaticWindows.h"
#include "kit/win32/TrayIconWindow.h"

namespace kit {
namespace win32 {

namespace {

// The native side of a menu is built each time it opens.
class MenuPlaceholder : public Native {
  public:
    // Nothing to mirror: apply does nothing, and the menu's native form is built when it opens.
    void apply() override {}
};

} // namespace

std::unique_ptr<Native> makeNative(Control& control) {
    if (auto* icon = dynamic_cast<TrayIcon*>(&control))
        return std::make_unique<TrayIconWindow>(*icon);
    if (dynamic_cast<PopupMenu*>(&control)) return std::make_unique<MenuPlaceholder>();
    if (auto* button = dynamic_cast<Button*>(&control))
        return std::make_unique<ButtonWindow>(*button);
    if (auto* box = dynamic_cast<CheckBox*>(&control))
        return std::make_unique<CheckBoxWindow>(*box);
    if (auto* radio = dynamic_cast<RadioButton*>(&control))
        return std::make_unique<RadioButtonWindow>(*radio);
    if (auto* group = dynamic_cast<GroupBox*>(&control))
        return std::make_unique<GroupBoxWindow>(*group);
    if (auto* label = dynamic_cast<Label*>(&control)) return std::make_unique<LabelWindow>(*label);
    if (auto* picture = dynamic_cast<Picture*>(&control))
        return std::make_unique<PictureWindow>(*picture);
    if (auto* edit = dynamic_cast<Edit*>(&control)) return std::make_unique<EditWindow>(*edit);
    if (auto* memo = dynamic_cast<Memo*>(&control)) return std::make_unique<MemoWindow>(*memo);
    if (auto* combo = dynamic_cast<ComboBox*>(&control))
        return std::make_unique<ComboBoxWindow>(*combo);
    if (auto* list = dynamic_cast<ListView*>(&control))
        return std::make_unique<ListViewWindow>(*list);
    if (auto* gauge = dynamic_cast<Gauge*>(&control)) return std::make_unique<GaugeWindow>(*gauge);
    if (auto* pages = dynamic_cast<PageControl*>(&control))
        return std::make_unique<PageControlWindow>(*pages);
    if (auto* sheet = dynamic_cast<TabSheet*>(&control))
        return std::make_unique<TabSheetWindow>(*sheet);
    // Any control of a kind not tested above gets a panel window.
    return std::make_unique<PanelWindow>(control);
}

} // namespace win32
} // namespace kit
