#!/usr/bin/env python3
"""Checks that every include in the product code runs down the layers, never up:
runtime, layout, core, forms (platform/), component, app. Only the platform's forms and core
talk to Qt; the build keeps Qt Widgets out of core, this keeps Qt out of the rest."""
import pathlib
import re
import sys

LAYERS = ["platform/runtime", "platform/layout", "platform/core", "platform", "component", "app"]
NO_QT = {"platform/runtime", "platform/layout", "component", "app"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def layer_of(path):
    for index, folder in enumerate(LAYERS):
        if path.parent.as_posix() == folder or (folder != "platform" and path.as_posix().startswith(folder + "/")):
            return index
    return None


def main(top):
    top = pathlib.Path(top).resolve()
    faults = []
    for source in sorted(p for folder in ("platform", "component", "app") for p in (top / folder).rglob("*")
                         if p.suffix in (".h", ".cpp")):
        relative = source.relative_to(top)
        own = layer_of(relative)
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, name = match.groups()
            where = f"{relative}:{number}"
            if kind == "<":
                if LAYERS[own] in NO_QT and re.match(r"Q[A-Za-z]|qt|xcb", name):
                    faults.append(f"{where}: {LAYERS[own]} includes <{name}>")
                continue
            target = next((t for t in (source.parent / name, top / name) if t.is_file()), None)
            if target is None:
                continue  # generated (moc) or from another package
            other = layer_of(target.resolve().relative_to(top))
            if other is not None and other > own:
                faults.append(f"{where}: {LAYERS[own]} includes {name}, which lies above it in {LAYERS[other]}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[1]))
