#!/usr/bin/python3
"""Makes root the owner of every file in a zip, in place:

    zip_owner.py ARCHIVE.zip

The archive writer under CPack's ZIP generator stores the packing user's
uid and gid in each entry's Info-ZIP Unix extra field (0x7875, "ux"), in the
central directory and in the local header alike; this sets them to 0, as
they are when root packs, and leaves every other byte as it is."""

import struct
import sys
from pathlib import Path

UNIX_OWNER = 0x7875
END_OF_CENTRAL_DIRECTORY = b"PK\x05\x06"
CENTRAL_ENTRY = b"PK\x01\x02"
LOCAL_ENTRY = b"PK\x03\x04"


def zero_owners(data, start, length):
    """Sets to 0 the uid and gid of the ux field in the extra field at start."""
    end = start + length
    while start + 4 <= end:
        kind, size = struct.unpack_from("<HH", data, start)
        body = start + 4
        if kind == UNIX_OWNER:
            uid_size = data[body + 1]
            uid = body + 2
            gid_size = data[uid + uid_size]
            gid = uid + uid_size + 1
            data[uid:uid + uid_size] = bytes(uid_size)
            data[gid:gid + gid_size] = bytes(gid_size)
        start = body + size


def make_root_owner(data):
    end = data.rfind(END_OF_CENTRAL_DIRECTORY)
    if end < 0:
        raise ValueError("not a zip archive")
    entries, _, directory = struct.unpack_from("<HII", data, end + 10)
    for _ in range(entries):
        if data[directory:directory + 4] != CENTRAL_ENTRY:
            raise ValueError("damaged central directory")
        name_length, extra_length, comment_length = struct.unpack_from("<HHH", data, directory + 28)
        (local,) = struct.unpack_from("<I", data, directory + 42)
        zero_owners(data, directory + 46 + name_length, extra_length)
        if data[local:local + 4] != LOCAL_ENTRY:
            raise ValueError("damaged local header")
        local_name_length, local_extra_length = struct.unpack_from("<HH", data, local + 26)
        zero_owners(data, local + 30 + local_name_length, local_extra_length)
        directory += 46 + name_length + extra_length + comment_length


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    archive = Path(argv[1])
    data = bytearray(archive.read_bytes())
    make_root_owner(data)
    archive.write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
