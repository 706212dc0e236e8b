#pragma once
// The Mode page of the advanced settings window: the four ways the router can be used, with the
// one in use lit (its picture on, its name and description in bold) and the others dark.
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/PageControl.h"
#include "kit/Picture.h"

#include <optional>

namespace ui {

enum class RouterUse { Router, EthernetAdapter, Hotspot, WirelessAdapter };

class ModePage {
  public:
    ModePage(kit::Form& form, kit::TabSheet& sheet);

    void light(RouterUse use);
    std::optional<RouterUse> lit() const { return lit_; }

    kit::Picture ImageEthRouterOn, ImageEthRouterOff;
    kit::Label LabEthRouter, LabEthRouterDesc;
    kit::Picture ImageEthAdapterOn, ImageEthAdapterOff;
    kit::Label LabEthAdapter, LabEthAdapterDesc;
    kit::Picture ImageWirelessHotspotOn, ImageWirelessHotspotOff;
    kit::Label LabWirelessHotspot, LabWirelessHotspotDesc;
    kit::Picture ImageWirelessAdapterOn, ImageWirelessAdapterOff;
    kit::Label LabWirelessAdapter, LabWirelessAdapterDesc;

  private:
    struct Mode {
        kit::Picture& on;
        kit::Picture& off;
        kit::Label& name;
        kit::Label& description;
    };
    Mode mode(RouterUse use);

    std::optional<RouterUse> lit_;
};

} // namespace ui
