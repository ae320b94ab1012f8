"""Memory of a whole process tree, counting each physical page once.

A web engine runs as several processes that share libraries and memory; adding
up their resident sizes counts a shared page once per process. Here every
present page of every process in the tree is looked up in /proc/PID/pagemap,
and the distinct physical frame numbers are counted. The kernel shows frame
numbers only to a reader with CAP_SYS_ADMIN; to anyone else they read as zero,
and the count falls back to the sum of resident sizes, with a warning.
"""

import array
import os
import sys

PAGE_SIZE = os.sysconf("SC_PAGE_SIZE")
_ENTRY_SIZE = 8
_PRESENT = 1 << 63
_FRAME_MASK = (1 << 55) - 1
# Pagemap entries read at once: 64 KiB of entries covers 32 MiB of addresses.
_CHUNK_ENTRIES = 8192
_ZERO_CHUNK = bytes(_CHUNK_ENTRIES * _ENTRY_SIZE)


def _parent_of(pid):
    with open(f"/proc/{pid}/stat") as stat:
        text = stat.read()
    # The command name stands in parentheses and may itself hold any of them.
    return int(text[text.rindex(")") + 2:].split()[1])


def process_tree(root):
    """The root process and all its descendants that are alive now."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            children.setdefault(_parent_of(int(entry)), []).append(int(entry))
        except (OSError, ValueError):
            continue
    tree, waiting = [], [root]
    while waiting:
        pid = waiting.pop()
        tree.append(pid)
        waiting.extend(children.get(pid, []))
    return tree


def _mapped_ranges(pid):
    """(first page, page after the last) of every mapping with resident pages."""
    ranges = []
    current = None
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            head = line.split(None, 1)[0]
            if "-" in head and not head.endswith(":"):
                start, end = (int(part, 16) for part in head.split("-"))
                current = (start // PAGE_SIZE, end // PAGE_SIZE)
            elif head == "Rss:" and current is not None:
                if int(line.split()[1]) > 0:
                    ranges.append(current)
                current = None
    return ranges


def _present_frames(pid, frames):
    """Adds the frame number of every present page of pid to frames."""
    with open(f"/proc/{pid}/pagemap", "rb", buffering=0) as pagemap:
        for first, end in _mapped_ranges(pid):
            page = first
            while page < end:
                count = min(_CHUNK_ENTRIES, end - page)
                try:
                    pagemap.seek(page * _ENTRY_SIZE)
                    chunk = pagemap.read(count * _ENTRY_SIZE)
                except OSError:
                    break
                page += count
                if chunk == _ZERO_CHUNK[: len(chunk)]:
                    continue
                entries = array.array("Q", chunk)
                frames.update(e & _FRAME_MASK for e in entries if e & _PRESENT)


def _resident_size(pid):
    with open(f"/proc/{pid}/statm") as statm:
        return int(statm.read().split()[1]) * PAGE_SIZE


def tree_memory(root):
    """Bytes of distinct resident pages of the tree under root, and whether
    they were counted by frame (True) or summed from resident sizes (False)."""
    frames = set()
    pids = process_tree(root)
    resident = 0
    for pid in pids:
        try:
            _present_frames(pid, frames)
            resident += _resident_size(pid)
        except (FileNotFoundError, ProcessLookupError):
            continue
    frames.discard(0)
    if frames:
        return len(frames) * PAGE_SIZE, True
    print("warning: page frame numbers read as zero (no CAP_SYS_ADMIN); "
          "summing resident sizes, which counts shared pages once per process",
          file=sys.stderr)
    return resident, False
