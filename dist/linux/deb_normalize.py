#!/usr/bin/python3
"""Sets right, in place, what CPack's DEB generator takes from the machine
that packs rather than from the package's files:

    deb_normalize.py PACKAGE.deb

- Installed-Size: CPack adds the sizes that its staged folders have on disk
  to the files', and a folder takes 4 KiB on ext4 but less on tmpfs or btrfs.
  It is counted again from the files packed, as dpkg-gencontrol counts: each
  file's size in KiB, rounded up, and 1 KiB for every folder or link.
- The ar members' modes: CPack copies those of its temporary files, which
  follow the umask; dpkg-deb writes 0644.

The members keep their names, times, owners and order; the data stays as
packed; control.tar.gz is written again, gzip'd without a time."""

import gzip
import io
import math
import re
import sys
import tarfile
from pathlib import Path

MAGIC = b"!<arch>\n"
HEADER_SIZE = 60
NAME_TIME_OWNERS = slice(0, 40)
SIZE = slice(48, 58)
END = b"`\n"


def read_members(data):
    """The ar archive's members, each as [its header, its contents]."""
    if not data.startswith(MAGIC):
        raise ValueError("not an ar archive")
    members = []
    at = len(MAGIC)
    while at < len(data):
        header = data[at:at + HEADER_SIZE]
        if len(header) < HEADER_SIZE or header[-2:] != END:
            raise ValueError("damaged ar header")
        size = int(header[SIZE])
        start = at + HEADER_SIZE
        members.append([header, data[start:start + size]])
        at = start + size + size % 2  # members start at even offsets
    return members


def write_members(members):
    out = bytearray(MAGIC)
    for header, contents in members:
        out += header[NAME_TIME_OWNERS]
        out += b"100644".ljust(8) + str(len(contents)).encode().ljust(10) + END
        out += contents + b"\n" * (len(contents) % 2)
    return bytes(out)


def installed_size(data_tar):
    """dpkg-gencontrol's estimate of the files' room, in KiB."""
    with tarfile.open(fileobj=io.BytesIO(data_tar), mode="r:*") as files:
        return sum(math.ceil(entry.size / 1024) if entry.isfile() else 1
                   for entry in files.getmembers() if entry.name not in (".", "./"))


def with_installed_size(control_tar_gz, size):
    out = io.BytesIO()
    with tarfile.open(fileobj=io.BytesIO(control_tar_gz), mode="r:gz") as original, \
            gzip.GzipFile(fileobj=out, mode="wb", compresslevel=9, mtime=0) as packed, \
            tarfile.open(fileobj=packed, mode="w", format=tarfile.GNU_FORMAT) as control:
        for entry in original.getmembers():
            contents = original.extractfile(entry).read() if entry.isfile() else None
            if entry.name.lstrip("./") == "control":
                contents = re.sub(rb"(?m)^Installed-Size: \d+$",
                                  b"Installed-Size: %d" % size, contents)
                entry.size = len(contents)
            control.addfile(entry, io.BytesIO(contents) if contents is not None else None)
    return out.getvalue()


def member_named(members, prefix):
    for member in members:
        if member[0][:16].startswith(prefix):
            return member
    raise ValueError(f"no {prefix.decode()} in the package")


def normalize(data):
    members = read_members(data)
    files = member_named(members, b"data.tar")
    control = member_named(members, b"control.tar.gz")
    control[1] = with_installed_size(control[1], installed_size(files[1]))
    return write_members(members)


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    package = Path(argv[1])
    package.write_bytes(normalize(package.read_bytes()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
