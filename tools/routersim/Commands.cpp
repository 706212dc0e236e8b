/*
 * Builds the action_mode-to-handler map once, on first use, from the four family registrars. A
 * later name overwrites an earlier duplicate.
 */
#include "Commands.h"

namespace routersim {

const CommandTable& commandTable() {
    static const CommandTable table = [] {
        CommandTable all;
        addWirelessCommands(all);
        addUplinkCommands(all);
        addGuestCommands(all);
        addDeviceCommands(all);
        return all;
    }();
    return table;
}

CommandResult accepted() {
    return {"result=ok\n"};
}

} // namespace routersim
