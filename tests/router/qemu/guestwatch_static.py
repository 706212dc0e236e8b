#!/usr/bin/env python3
"""guestwatch under qemu-mips, the kernel played over a socket pair: the start-up messages in
the router's big-endian order, a guest report that lists and marks the guest through the nvram
command stand-in, and the end on SIGTERM with status 0 even with its event queue full.
Usage: guestwatch_static.py GUESTWATCH STANDIN_DIR FOLDER"""
import ctypes
import os
import signal
import socket
import struct
import subprocess
import sys
import time

program, standins, root = sys.argv[1:4]
store = os.path.join(root, "guestwatch-nvram.txt")
firewall_log = os.path.join(root, "iptables.log")
nvram_log = os.path.join(root, "guestwatch-nvram.log")
failures = []


def expect(what, actual, expected):
    print(("ok    " if actual == expected else "FAIL  ") + what)
    if actual != expected:
        failures.append(what)
        print(f"      got {actual!r}, expected {expected!r}")


def store_value(key):
    try:
        with open(store, encoding="latin-1") as lines:
            for line in lines:
                if line.startswith(key + "="):
                    return line[len(key) + 1:].rstrip("\n")
    except FileNotFoundError:
        pass
    return ""


def eventually(condition, seconds=20):
    deadline = time.monotonic() + seconds
    while not condition() and time.monotonic() < deadline:
        time.sleep(0.1)
    return condition()


with open(store, "w") as initial:
    initial.write("sw_mode=6\n0_guestuser_count=1\n0_guestuser_1=Phone>aa:bb:cc:dd:ee:07>1\n")

kernel, daemon = socket.socketpair(socket.AF_UNIX, socket.SOCK_SEQPACKET)
env = dict(os.environ, NVRAM_FILE=store, ROUTER_ROOT=root, IPTABLES_LOG=firewall_log,
           NVRAM_LOG=nvram_log,
           GUESTWATCH_KERNEL_FD=str(daemon.fileno()),
           PATH=standins + os.pathsep + os.environ["PATH"])
guestwatch = subprocess.Popen(["qemu-mips", program], cwd=root, env=env,
                              pass_fds=[daemon.fileno()], stdout=subprocess.PIPE, text=True)
daemon.close()

kernel.settimeout(30)
started = []
for _ in range(4):
    message = kernel.recv(2048)
    length, _, _, _, sender, kind, data_length = struct.unpack(">IHHIIII", message[:24])
    started.append((kind, message[24:24 + data_length]))
expect("start-up: process id, start, guest mode, list-0 guest",
       [kind for kind, _ in started], [8, 5, 9, 7])
expect("start-up: guest mode 1 in mode 6", started[2][1], struct.pack(">I", 1))
expect("start-up: the list-0 guest's MAC", started[3][1], bytes.fromhex("aabbccddee07"))

report = b"wlan0.1>aa:bb:cc:dd:ee:01\0"
kernel.send(struct.pack(">IHHII", 16 + len(report), 0, 0, 0, 0) + report)
expect("a new guest is listed", eventually(lambda: store_value("unknown_user") != ""), True)
expect("unknown_user", store_value("unknown_user"), "<aa:bb:cc:dd:ee:01")
mark = "[-A][PREROUTING][-m][mac][--mac-source][aa:bb:cc:dd:ee:01][-j][MARK]"


def firewall_calls():
    return open(firewall_log).read() if os.path.exists(firewall_log) else ""


expect("the guest is marked", eventually(lambda: mark in firewall_calls()), True)

calls = open(nvram_log).read().splitlines() if os.path.exists(nvram_log) else []
queue = store_value("guestwatch_evqid")
for call in ["[get][sw_mode]", "[set][guestwatch_evqid=" + queue + "]", "[get][unknown_user]",
             "[set][unknown_user=<aa:bb:cc:dd:ee:01]"]:
    expect("the nvram command ran as " + call, call in calls, True)


class QueueMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_long), ("text", ctypes.c_ubyte * 1028)]


def queue_messages(queue_id):
    """The number of messages in the queue, or None when it is gone."""
    listing = subprocess.run(["ipcs", "-q"], capture_output=True, text=True).stdout
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) >= 6 and fields[1] == queue_id:
            return int(fields[5])
    return None


# Another process stops the event thread (code 102, in the router's byte order), then the
# queue fills up: SIGTERM must still end the daemon at once, and the queue goes with it.
libc = ctypes.CDLL(None, use_errno=True)
message = QueueMessage(type=0x800003)
message.text[0:4] = list(struct.pack(">i", 102))
expect("code 102 posted", libc.msgsnd(int(queue), ctypes.byref(message), 4, 0), 0)
expect("the event thread took it", eventually(lambda: queue_messages(queue) == 0), True)
IPC_NOWAIT = 0o4000
for size in (1028, 4):
    while libc.msgsnd(int(queue), ctypes.byref(message), size, IPC_NOWAIT) == 0:
        pass
expect("the queue is full", ctypes.get_errno(), 11)

guestwatch.send_signal(signal.SIGTERM)
try:
    output, _ = guestwatch.communicate(timeout=30)
except subprocess.TimeoutExpired:
    guestwatch.kill()
    output, _ = guestwatch.communicate()
expect("guestwatch ends on SIGTERM with status 0", guestwatch.returncode, 0)
expect("and says so", "guestwatch::sig_handler() : signal SIGTERM!!" in output, True)
expect("the queue is removed at exit", queue_messages(queue), None)
if queue_messages(queue) is not None:
    subprocess.run(["ipcrm", "-q", queue], stderr=subprocess.DEVNULL)
sys.exit(1 if failures else 0)
