// guestwatch: learns from the kernel which clients appear on the wireless interfaces, keeps
// the private and unknown guest lists, marks unknown guests for the firewall, and forwards
// guest events from other processes to the kernel.
#include "debug.h"
#include "event_queue.h"
#include "failure.h"
#include "guest_lists.h"
#include "guest_store.h"
#include "kernel_channel.h"
#include "kernel_message.h"
#include "nvram.h"
#include "startup.h"

#include <pthread.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
volatile sig_atomic_t g_terminate = 0;
int g_queue = -1;

// The event thread never takes the signals, so that SIGTERM always wakes the main loop.
bool start_event_thread(int queue) {
    sigset_t blocked, previous;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    sigaddset(&blocked, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &blocked, &previous);
    pthread_t thread;
    int error = pthread_create(&thread, nullptr, event_thread_process,
                               reinterpret_cast<void*>(static_cast<intptr_t>(queue)));
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (error) return false;
    pthread_detach(thread);
    return true;
}

void sig_handler(int signal_number) {
    if (signal_number == SIGTERM) g_terminate = 1;
}

// No SA_RESTART: a waiting select returns at once on SIGTERM.
void install_signal_handlers() {
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = sig_handler;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGUSR1, &action, nullptr);
}

// The work of SIGTERM, done outside the handler where it is safe to print. A full queue (its
// reader gone) must not hold the stop: the queue is removed, which also ends the reader.
[[noreturn]] void terminate_on_sigterm() {
    printf("%s::%s() : signal SIGTERM!!\n", "guestwatch", "sig_handler");
    if (g_queue >= 0) {
        if (!event_queue_stop(g_queue)) report_failure("msqsnd()");
        usleep(10000);
        event_queue_remove(g_queue);
    }
    exit(0);
}

void start_guest_mode() {
    g_queue = event_queue_create();
    if (g_queue >= 0) {
        if (!start_event_thread(g_queue))
            report_failure("pthread_create()");
        else
            nvram_set_int("guestwatch_evqid", g_queue);
    }
    install_signal_handlers();
}

bool wait_readable(int fd) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timeval timeout = {1, 0};
    return select(fd + 1, &readable, nullptr, nullptr, &timeout) > 0;
}
} // namespace

int main() {
    setvbuf(stdout, nullptr, _IOLBF, 0);
    KernelLink link;
    if (!kernel_link_open(&link)) {
        report_failure("socket()");
        return 1;
    }
    kernel_channel_attach(&link);
    // One byte more than a message can hold keeps the payload text terminated.
    static char received[kKernelBufferSize + 1];

    int sw_mode = nvram_get_int("sw_mode");
    if (sw_mode == kGuestMode) start_guest_mode();
    send_startup_messages(sw_mode);

    for (;;) {
        if (g_terminate) terminate_on_sigterm();
        if (!wait_readable(link.fd)) continue;
        memset(received, 0, sizeof received);
        if (recv(link.fd, received, kKernelBufferSize, 0) <=
            static_cast<ssize_t>(kNetlinkHeaderSize))
            continue;
        const char* payload = received + kNetlinkHeaderSize;
        debug_printf("Received message payload: %s\n", payload);
        check_mac(payload);
    }
}
