#include "ui/advanced/pages/ModePage.h"

namespace ui {

namespace {
constexpr RouterUse kUses[] = {RouterUse::Router, RouterUse::EthernetAdapter, RouterUse::Hotspot,
                               RouterUse::WirelessAdapter};

// Two modes per row, each a picture beside its name and description.
kit::Declaration at(const char* name, int column, int row, int part, const char* text,
                    kit::TabSheet& sheet) {
    const int left = 14 + column * 250;
    const int top = 20 + row * 120;
    switch (part) {
    case 0: // the picture
        return {name, {left, top, 32, 32}, text, kit::kAnchorLeft, &sheet};
    case 1: // the name
        return {name, {left + 40, top + 2, 190, 12}, text, kit::kAnchorLeft, &sheet};
    default: // the description
        return {name, {left + 40, top + 18, 190, 40}, text, kit::kAnchorLeft, &sheet};
    }
}
} // namespace

ModePage::ModePage(kit::Form& form, kit::TabSheet& sheet)
    : ImageEthRouterOn(form, at("ImageEthRouterOn", 0, 0, 0, "", sheet)),
      ImageEthRouterOff(form, at("ImageEthRouterOff", 0, 0, 0, "", sheet)),
      LabEthRouter(form, at("LabEthRouter", 0, 0, 1, "Router", sheet)),
      LabEthRouterDesc(form, at("LabEthRouterDesc", 0, 0, 2,
                                "Connect an Ethernet cable to QX-410ZKP and plug to a power source",
                                sheet)),
      ImageEthAdapterOn(form, at("ImageEthAdapterOn", 1, 0, 0, "", sheet)),
      ImageEthAdapterOff(form, at("ImageEthAdapterOff", 1, 0, 0, "", sheet)),
      LabEthAdapter(form, at("LabEthAdapter", 1, 0, 1, "Ethernet Adapter", sheet)),
      LabEthAdapterDesc(form, at("LabEthAdapterDesc", 1, 0, 2,
                                 "Connect QX-410ZKP to a computer via an Ethernet cable", sheet)),
      ImageWirelessHotspotOn(form, at("ImageWirelessHotspotOn", 0, 1, 0, "", sheet)),
      ImageWirelessHotspotOff(form, at("ImageWirelessHotspotOff", 0, 1, 0, "", sheet)),
      LabWirelessHotspot(form, at("LabWirelessHotspot", 0, 1, 1, "Hotspot", sheet)),
      LabWirelessHotspotDesc(
          form, at("LabWirelessHotspotDesc", 0, 1, 2, "Plug QX-410ZKP to a power source", sheet)),
      ImageWirelessAdapterOn(form, at("ImageWirelessAdapterOn", 1, 1, 0, "", sheet)),
      ImageWirelessAdapterOff(form, at("ImageWirelessAdapterOff", 1, 1, 0, "", sheet)),
      LabWirelessAdapter(form, at("LabWirelessAdapter", 1, 1, 1, "Wireless Adapter", sheet)),
      LabWirelessAdapterDesc(
          form, at("LabWirelessAdapterDesc", 1, 1, 2, "Connect QX-410ZKP to a computer", sheet)) {
    for (RouterUse use : kUses) {
        Mode shown = mode(use);
        shown.on.setImageIndex(0);
        shown.off.setImageIndex(1);
        shown.on.hide();
    }
}

ModePage::Mode ModePage::mode(RouterUse use) {
    switch (use) {
    case RouterUse::Router:
        return {ImageEthRouterOn, ImageEthRouterOff, LabEthRouter, LabEthRouterDesc};
    case RouterUse::EthernetAdapter:
        return {ImageEthAdapterOn, ImageEthAdapterOff, LabEthAdapter, LabEthAdapterDesc};
    case RouterUse::Hotspot:
        return {ImageWirelessHotspotOn, ImageWirelessHotspotOff, LabWirelessHotspot,
                LabWirelessHotspotDesc};
    case RouterUse::WirelessAdapter:
        break;
    }
    return {ImageWirelessAdapterOn, ImageWirelessAdapterOff, LabWirelessAdapter,
            LabWirelessAdapterDesc};
}

void ModePage::light(RouterUse use) {
    for (RouterUse each : kUses) {
        const bool on = each == use;
        Mode shown = mode(each);
        shown.on.setVisible(on);
        shown.off.setVisible(!on);
        shown.name.setBold(on);
        shown.description.setBold(on);
    }
    lit_ = use;
}

} // namespace ui
