#pragma once
// The main form's seven hidden adapter lists: columns of the adapter table in table order with
// one selection shared by all of them (-1: no adapter).
#include "hostnet/AdapterTable.h"
#include "hostnet/HostLog.h"

#include <array>
#include <string>
#include <vector>

namespace hostnet {

// The router's USB network function.
extern const char kRouterHardwareId[]; // "USB\VID_3E71&PID_0A21"

enum class AdapterColumn {
    ComboBoxAdapterName,
    ComboBoxAdapterMAC,
    ComboBoxAdapterType,
    ComboBoxAdapterDesc,
    ComboBoxAdapterDevice,
    ComboBoxAdapterKeyID,
    ComboBoxAdapterConnected
};

class AdapterLists {
  public:
    // Clears the lists, adds every table entry in order (logging its description) and leaves
    // the selection at -1.
    void fill(const JD_ADAPTER_INFO_ARRAY& table, const LogFn& log);

    int count() const { return int(columns_[0].size()); }
    // -1 or an index outside the lists selects nothing.
    void select(int index);
    int selected() const { return selected_; }

    const std::string& item(AdapterColumn column, int index) const;
    // The item of the selected adapter; empty when none is selected.
    std::string selectedItem(AdapterColumn column) const;

    // An adapter is selected and its device name is the router's hardware id.
    bool routerOnUsb() const;

  private:
    std::array<std::vector<std::string>, 7> columns_;
    int selected_ = -1;
};

bool isRouterHardwareId(const std::string& deviceName);

} // namespace hostnet
