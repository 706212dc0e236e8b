/*
 * Keeps the adapter table as seven parallel string columns that share one selection index. fill
 * rebuilds them and resets the selection; the item accessors and routerOnUsb read through that
 * selection. isRouterHardwareId compares a device name to the router id ignoring case.
 */
#include "hostnet/AdapterLists.h"

#include "hostnet/TextCase.h"

namespace hostnet {

const char kRouterHardwareId[] = "USB\\VID_3E71&PID_0A21";

void AdapterLists::fill(const JD_ADAPTER_INFO_ARRAY& table, const LogFn& log) {
    for (auto& column : columns_)
        column.clear();
    for (int i = 0; i < table.count; ++i) {
        const JD_ADAPTER_INFO& entry = table.entries[i];
        // The pointer order must follow AdapterColumn, because column c is filled from fields[c];
        // FamilyCode, DriverVersion and the family flags are not kept.
        const std::string* fields[] = {&entry.Name,   &entry.MAC,   &entry.Type,     &entry.Desc,
                                       &entry.Device, &entry.KeyID, &entry.Connected};
        for (size_t c = 0; c < columns_.size(); ++c)
            columns_[c].push_back(*fields[c]);
        log("Adapter Desc: " + entry.Desc);
    }
    selected_ = -1;
}

void AdapterLists::select(int index) {
    selected_ = index >= 0 && index < count() ? index : -1;
}

const std::string& AdapterLists::item(AdapterColumn column, int index) const {
    // at() throws std::out_of_range for an index outside the lists, unlike select, which turns
    // such an index into -1.
    return columns_.at(size_t(column)).at(size_t(index));
}

std::string AdapterLists::selectedItem(AdapterColumn column) const {
    return selected_ < 0 ? std::string() : item(column, selected_);
}

bool AdapterLists::routerOnUsb() const {
    return selected_ >= 0 &&
           isRouterHardwareId(item(AdapterColumn::ComboBoxAdapterDevice, selected_));
}

bool isRouterHardwareId(const std::string& deviceName) {
    return equalsIgnoringCase(deviceName, kRouterHardwareId);
}

} // namespace hostnet
