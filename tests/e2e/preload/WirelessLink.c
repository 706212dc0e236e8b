// Makes one network interface of the computer's namespace a Wi-Fi adapter for Wine, in the
// end-to-end runs (this kernel has no wireless driver). The harness gives it to the Wine
// processes of a run with LD_PRELOAD; E2E_WIRELESS_INTERFACE names the interface.
//
// Wine's network driver (nsiproxy, loaded into winedevice.exe) takes an interface's type from
// the link type SIOCGIFHWADDR reports, through a table that, in Wine 8, has no entry for
// IEEE 802.11 links and never asks the wireless extensions. So for the named interface the
// library reports the link type ARPHRD_IEEE80211 and, once, turns the table's second token ring
// entry (a link type no machine here has) into ARPHRD_IEEE80211 -> IF_TYPE_IEEE80211. Every
// other call passes through unchanged.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

enum { kIfTypeIeee80211 = 71, kTableEntries = 7, kPatchedEntry = 4 };

// Wine's own entry layout: the link type, the interface type, the hardware address length.
struct link_type {
    unsigned short link;
    unsigned int if_type;
    unsigned int address_length;
};

// The table as Wine 8.0 builds it (loopback, Ethernet, FDDI, the two token rings, SLIP, PPP).
static const struct link_type kWineTable[kTableEntries] = {
    {ARPHRD_LOOPBACK, 24, 0},  {ARPHRD_ETHER, 6, 6}, {ARPHRD_FDDI, 15, 6}, {ARPHRD_IEEE802, 9, 6},
    {ARPHRD_IEEE802_TR, 9, 6}, {ARPHRD_SLIP, 28, 0}, {ARPHRD_PPP, 23, 0},
};

static int table_matches(const struct link_type* at) {
    for (int i = 0; i < kTableEntries; ++i)
        if (at[i].link != kWineTable[i].link || at[i].if_type != kWineTable[i].if_type ||
            at[i].address_length != kWineTable[i].address_length)
            return 0;
    return 1;
}

static struct link_type* find_table(const char* start, size_t size) {
    for (size_t offset = 0; offset + sizeof kWineTable <= size; offset += 4) {
        struct link_type* candidate = (struct link_type*)(start + offset);
        if (table_matches(candidate)) return candidate;
    }
    return NULL;
}

static int patch_entry(struct link_type* entry) {
    const long page = sysconf(_SC_PAGESIZE);
    char* first = (char*)((unsigned long)entry & ~(unsigned long)(page - 1));
    const size_t length = (char*)(entry + 1) - first;
    if (mprotect(first, length, PROT_READ | PROT_WRITE)) return 0;
    entry->link = ARPHRD_IEEE80211;
    entry->if_type = kIfTypeIeee80211;
    mprotect(first, length, PROT_READ);
    return 1;
}

static int patch_module(struct dl_phdr_info* info, size_t size, void* patched) {
    (void)size;
    const char* name = strrchr(info->dlpi_name, '/');
    if (!name || strcmp(name, "/nsiproxy.so") != 0) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)* segment = &info->dlpi_phdr[i];
        if (segment->p_type != PT_LOAD || (segment->p_flags & (PF_W | PF_X))) continue;
        struct link_type* table =
            find_table((const char*)(info->dlpi_addr + segment->p_vaddr), segment->p_memsz);
        if (table) {
            *(int*)patched = patch_entry(&table[kPatchedEntry]);
            return 1;
        }
    }
    return 1;
}

static int table_patched;

static void patch_wine_table(void) {
    dl_iterate_phdr(patch_module, &table_patched);
    if (!table_patched)
        fprintf(stderr, "wireless link: no link type table of Wine's network driver found\n");
}

int ioctl(int fd, unsigned long request, ...) {
    static int (*real_ioctl)(int, unsigned long, void*);
    static pthread_once_t once = PTHREAD_ONCE_INIT;
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);
    if (!real_ioctl) real_ioctl = (int (*)(int, unsigned long, void*))dlsym(RTLD_NEXT, "ioctl");

    const int result = real_ioctl(fd, request, argument);
    const char* wireless = getenv("E2E_WIRELESS_INTERFACE");
    if (result != 0 || request != SIOCGIFHWADDR || !wireless) return result;
    struct ifreq* interface = argument;
    if (strncmp(interface->ifr_name, wireless, IFNAMSIZ) != 0) return result;
    pthread_once(&once, patch_wine_table);
    if (table_patched) interface->ifr_hwaddr.sa_family = ARPHRD_IEEE80211;
    return result;
}
