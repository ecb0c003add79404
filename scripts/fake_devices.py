#!/usr/bin/env python3
"""A simulated pen receiver and four-point touch frame for the device server.

The device server finds its devices in the sysfs tree below $KT_HID_ROOT (unset: "/"). This script
writes such a tree in a folder of its own, as the server's tests do: a USB device, its interface,
its HID device and its hidraw class entry for each device, and the device's node (/dev/hidrawN) as
a Unix socket that the script serves. The pen receiver answers the server's questions (its
information: channel, pen IDs, batteries; Set, Match and Cancel); the touch frame answers its lamp
query, so that it becomes ready, and its information, calibration, hotkey and pen-tray commands.

    python3 scripts/fake_devices.py /tmp/fake-devices                 # in one terminal
    KT_HID_ROOT=/tmp/fake-devices "build/bin/Sprel Pro Server"        # in another

The server then says "Dongle was Connected" and "IWB was Connected" on the tray, and its settings
pages (Tavro, Hardware; Pentray, Halda2 with --pen-tray; IWB, Device Calibration, Hotkey Settings
and Information) show the devices. A line typed into the script's input presses a pen button of
that type on the receiver (5: pen A's up button, 6: its down button, 29: the tray's start key);
"q", Ctrl+C or SIGTERM unplugs both devices and ends the script. --no-dongle and --no-frame
leave one out. The script prints "plugged" once the devices are in the tree.
"""

import argparse
import os
import selectors
import shutil
import signal
import socket
import sys

DONGLE_REPORT = 32
FRAME_REPORT = 64

# The receiver's three vendor collections; the second, with report id 0xBA, is the pen receiver's.
DONGLE_DESCRIPTOR = bytes.fromhex(
    "0600ff0901a1018501750895208102952091" "02c0"
    "0600ff0902a10185ba750895208102952091" "02c0"
    "0600ff0903a1018503750895088102c0")
# The four-point frame: a digitizer (report id 1), a mouse (2) and the vendor collection (0xFD).
FRAME_DESCRIPTOR = bytes.fromhex(
    "050d0904a1018501750895088102c0"
    "05010902a1018502750895038102c0"
    "0600ff0901a10185fd7508953f8102953f9102c0")

RECEIVER_DONGLE = 1
RECEIVER_PEN_TRAY = 3


def padded(data, length):
    return bytes(data[:length]) + bytes(max(0, length - len(data)))


def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as file:
        file.write(data)


def add_node(root, node, vendor, product, version, descriptor):
    """The entries of one hidraw node, its class entry last, as a device manager would show them."""
    usb = os.path.join(root, "sys/devices/pci0000:00/usb1", "1-" + node)
    interface = os.path.join(usb, "1-%s:1.0" % node)
    hid = os.path.join(interface, "0003:%04X:%04X.0001" % (vendor, product))
    write_file(os.path.join(usb, "bcdDevice"), b"%04x\n" % version)
    write_file(os.path.join(usb, "bNumInterfaces"), b" 1\n")
    write_file(os.path.join(interface, "bInterfaceNumber"), b"00\n")
    write_file(os.path.join(hid, "uevent"),
               b"DRIVER=hid-generic\nHID_ID=0003:0000%04X:0000%04X\nHID_NAME=Simulated device\n"
               % (vendor, product))
    write_file(os.path.join(hid, "report_descriptor"), descriptor)
    # Whole at once: the server looks as soon as the class entry appears.
    staging = os.path.join(root, "sys/class/.staging-" + node)
    shutil.rmtree(staging, ignore_errors=True)
    os.makedirs(staging)
    os.symlink(hid, os.path.join(staging, "device"))
    os.makedirs(os.path.join(root, "sys/class/hidraw"), exist_ok=True)
    os.rename(staging, os.path.join(root, "sys/class/hidraw", node))


def remove_node(root, node):
    shutil.rmtree(os.path.join(root, "sys/class/hidraw", node), ignore_errors=True)


class Node:
    """A device's node: every connection the server opens on it, the reports it writes, and the
    device's reports to the connections that read (those that never wrote)."""

    def __init__(self, root, name, answer):
        self.path = os.path.join(root, "dev", name)
        self.answer = answer
        os.makedirs(os.path.dirname(self.path), exist_ok=True)
        if os.path.exists(self.path):
            os.unlink(self.path)
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
        self.listener.bind(self.path)
        self.listener.listen(8)
        self.readers = []
        self.writers = []

    def send(self, report):
        for connection in list(self.readers):
            try:
                connection.send(report)
            except OSError:
                self.drop(connection)

    def drop(self, connection, selector=None):
        for group in (self.readers, self.writers):
            if connection in group:
                group.remove(connection)
        if selector:
            selector.unregister(connection)
        connection.close()

    def received(self, connection, selector):
        try:
            report = connection.recv(256)
        except OSError:
            report = b""
        if not report:
            self.drop(connection, selector)
            return
        if connection in self.readers:
            self.readers.remove(connection)
            self.writers.append(connection)
        for reply in self.answer(report):
            self.send(reply)


class PenReceiver:
    def __init__(self, receiver_type):
        self.type = receiver_type
        self.channel = 4   # channel 5 on the page

    def information(self):
        report = bytearray(DONGLE_REPORT)
        report[0:5] = bytes([0xBA, 0x01, 0x07, self.channel, 0x00])
        report[5:10] = bytes.fromhex("0a1b2c3d4e")     # pen A
        report[10:15] = bytes.fromhex("1112131415")    # pen B
        report[15:19] = bytes.fromhex("03e80400")      # their batteries, 2.12 V and 2.24 V
        report[19:21] = bytes([0, 1])                  # pen A in use, pen B charging
        report[21:26] = bytes.fromhex("a1a2a3a4a5")    # the receiver
        report[26] = self.type
        return bytes(report)

    def answer(self, report):
        if report[:3] == b"\xba\xaa\xbb":
            return [self.information()]
        if report[:3] == b"\xba\xf0\x00":
            self.channel = report[3]
            return [padded(b"\xba\xff", DONGLE_REPORT)]
        if report[:2] == b"\xba\xe0":          # match: confirmed at once
            return [padded(b"\xba\xff\x01", DONGLE_REPORT)]
        if report[:2] == b"\xba\xd0":          # cancel of a match
            return [padded(b"\xba\xff", DONGLE_REPORT)]
        return []                              # start receiving keys, the server's exit

    @staticmethod
    def button(kind):
        return padded(bytes([0xBA, 0x02, 0x00, kind & 0xFF]), DONGLE_REPORT)


class FourPointFrame:
    def answer(self, report):
        if len(report) < 2 or report[0] != 0xFD:
            return []
        command = report[1]
        sub = report[2] if len(report) > 2 else 0
        reply = bytearray(FRAME_REPORT)
        reply[0] = 0xFD
        reply[1] = command
        if command == 0xA5:                    # lamp counts, and the panel layout
            reply[2] = 0x80
            reply[6:10] = (258).to_bytes(2, "little") + (262).to_bytes(2, "little")
            reply[16:22] = b"AA2\0B1"
        elif command == 0xA3 and sub == 0x00:  # identity
            reply[2] = 0x80
            reply[8:10] = (0x1234).to_bytes(2, "little")
            reply[11] = 10
            reply[18:20] = (0x1101).to_bytes(2, "big")
            reply[20:22] = (0x0010).to_bytes(2, "little")
            reply[22:24] = (0x4200).to_bytes(2, "little")
            reply[26:36] = b"2024-03-01"
            reply[46:48] = (0x0105).to_bytes(2, "little")
        elif command == 0xA3:                  # model
            model = b"FAKE-4P"
            reply[2] = 0x81
            reply[3] = len(model)
            reply[5:5 + len(model)] = model
        elif command == 0xA8:
            reply[2] = 0x90
            reply[6] = 12
            reply[8] = 34
        elif command == 0xA4:                  # mouse function and modes
            reply[2] = 0x84
        elif command == 0xA1:                  # calibration
            reply[2] = sub | 0x80
        elif command == 0xAC:                  # the pen tray: every pen in its slot
            pass
        else:                                  # hotkey zones and the rest: the plain acknowledgement
            reply[1] = 0xFE
        return [bytes(reply)]


def input_is_ours():
    """Whether lines can be read from the input: not a terminal whose foreground is another job."""
    try:
        return not os.isatty(0) or os.tcgetpgrp(0) == os.getpgrp()
    except OSError:
        return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("root", help="the folder for the tree, given to the server as KT_HID_ROOT")
    parser.add_argument("--pen-tray", action="store_true",
                        help="the receiver is the second pen-tray model's (Pentray, Halda2)")
    parser.add_argument("--no-dongle", action="store_true", help="no pen receiver")
    parser.add_argument("--no-frame", action="store_true", help="no touch frame")
    options = parser.parse_args()

    root = os.path.abspath(options.root)
    os.makedirs(os.path.join(root, "sys/class/hidraw"), exist_ok=True)
    selector = selectors.DefaultSelector()
    nodes = {}
    receiver = PenReceiver(RECEIVER_PEN_TRAY if options.pen_tray else RECEIVER_DONGLE)
    # The device end first, then its entries: the server opens the node when it sees the entry.
    # Entries left by an earlier run go first, so that the server sees each device arrive.
    for name in ("hidraw0", "hidraw1"):
        remove_node(root, name)
    if not options.no_dongle:
        nodes["hidraw0"] = Node(root, "hidraw0", receiver.answer)
        add_node(root, "hidraw0", 0x26E3, 0xAF02, 0x0200, DONGLE_DESCRIPTOR)
    if not options.no_frame:
        nodes["hidraw1"] = Node(root, "hidraw1", FourPointFrame().answer)
        add_node(root, "hidraw1", 0x1101, 0x0010, 0x4200, FRAME_DESCRIPTOR)
    for node in nodes.values():
        selector.register(node.listener, selectors.EVENT_READ, node)
    if input_is_ours():
        selector.register(sys.stdin, selectors.EVENT_READ, None)
    print("plugged", flush=True)

    def unplug(*_):
        for name in nodes:
            remove_node(root, name)
        sys.exit(0)

    signal.signal(signal.SIGTERM, unplug)
    signal.signal(signal.SIGINT, unplug)
    while True:
        for key, _ in selector.select():
            if key.data is None:
                line = sys.stdin.readline()
                if not line:                   # no input to read (started in the background)
                    selector.unregister(sys.stdin)
                    continue
                if line.strip() == "q":
                    unplug()
                if line.strip().isdigit() and "hidraw0" in nodes:
                    nodes["hidraw0"].send(PenReceiver.button(int(line)))
            elif key.fileobj is key.data.listener:
                connection, _ = key.data.listener.accept()
                key.data.readers.append(connection)
                selector.register(connection, selectors.EVENT_READ, key.data)
            else:
                key.data.received(key.fileobj, selector)


if __name__ == "__main__":
    main()
