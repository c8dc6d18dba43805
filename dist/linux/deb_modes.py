#!/usr/bin/python3
"""Gives every member of a Debian package's ar archive the mode 0644, in place:

    deb_modes.py PACKAGE.deb

CPack's DEB generator writes debian-binary, control.tar.* and data.tar.* to
files first and copies their modes, which follow the packing user's umask,
into the ar headers; dpkg-deb writes 0644 for each. The headers' other
fields and the members stay as they are."""

import sys
from pathlib import Path

MAGIC = b"!<arch>\n"
HEADER_SIZE = 60
MODE = slice(40, 48)  # octal, in ASCII, padded with blanks
SIZE = slice(48, 58)


def set_member_modes(data):
    if not data.startswith(MAGIC):
        raise ValueError("not an ar archive")
    header = len(MAGIC)
    while header < len(data):
        fields = data[header:header + HEADER_SIZE]
        if len(fields) < HEADER_SIZE or fields[58:60] != b"`\n":
            raise ValueError("damaged ar header")
        data[header + MODE.start:header + MODE.stop] = b"100644".ljust(MODE.stop - MODE.start)
        size = int(fields[SIZE])
        # Members start at even offsets.
        header += HEADER_SIZE + size + size % 2


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    package = Path(argv[1])
    data = bytearray(package.read_bytes())
    set_member_modes(data)
    package.write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
