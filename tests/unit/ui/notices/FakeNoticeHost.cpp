/*
 * Records the kit busy count at the moment the dialog asks for DHCP.
 */
#include "notices/FakeNoticeHost.h"

#include "kit/EventLoop.h"

void FakeNoticeHost::switchAdapterToDhcp() {
    busyDuringDhcpSwitch = kit::busyCount();
    calls.push_back("switchAdapterToDhcp");
}
