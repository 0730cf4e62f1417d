#!/usr/bin/env python3
"""Checks that every include in the product code runs down the layers, never up, and that Qt is
included only where the table allows it. The build enforces the same for the libraries (each sees
only the headers of the libraries it links); this also covers the programs and names the fault."""
import pathlib
import re
import sys

# Folder, the name its headers are included by, and whether it may include Qt; lowest first.
# A folder on one line with another is the same layer.
LAYERS = [
    [("platform/runtime", "sorvel/runtime", False)],
    [("platform/layout", "sorvel/layout", False)],
    [("platform/core", "sorvel/core", True)],
    [
        ("platform/forms", "sorvel/forms", True),
        ("platform/calendar", "sorvel/calendar", True),
        ("platform/a11y", "sorvel/a11y", True),
    ],
    [("component", "sorvel/component", False)],
    [("app", "sorvel/app", False)],
]
ROOTS = ("platform", "component", "app")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
QT = re.compile(r"Q[A-Za-z]|qt|xcb|fontconfig/")


def table():
    by_folder, by_name = {}, {}
    for index, layer in enumerate(LAYERS):
        for folder, name, qt in layer:
            by_folder[folder] = (index, qt)
            by_name[name] = (index, folder)
    return by_folder, by_name


def main(top):
    top = pathlib.Path(top).resolve()
    by_folder, by_name = table()
    faults = []
    for source in sorted(p for root in ROOTS for p in (top / root).rglob("*") if p.suffix in (".h", ".cpp")):
        relative = source.relative_to(top)
        folder = relative.parent.as_posix()
        if folder not in by_folder:
            faults.append(f"{relative}: the folder {folder} is in no layer; add it to LAYERS in tests/layers.py")
            continue
        own, qt = by_folder[folder]
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, name = match.groups()
            where = f"{relative}:{number}"
            if kind == "<" and not name.startswith("sorvel/"):
                if not qt and QT.match(name):
                    faults.append(f"{where}: {folder} includes <{name}>, and only the platform talks to Qt")
                continue
            if name.startswith("moc_"):
                continue
            prefix = "/".join(name.split("/")[:2])
            if prefix not in by_name:
                faults.append(f"{where}: {name} is no header of a layer (include it as sorvel/<layer>/X.h)")
                continue
            other, other_folder = by_name[prefix]
            if other > own:
                faults.append(f"{where}: {folder} includes {name}, which lies above it in {other_folder}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[1]))
