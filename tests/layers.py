#!/usr/bin/env python3
"""Checks that every include in the product code runs down the layers, never up, that no two
units of different folders include each other round a circle, and that Qt is included only where
the table allows it, and that above the platform Qt's names appear only in TSorvelDialog's Qt
face. The build enforces the direction for the libraries (each sees only the
headers of the libraries it links); this also covers the programs and names the fault.
With --graph it prints the include graph between folders instead, with the number of includes
on each arrow."""
import collections
import pathlib
import re
import sys

# Folder, the name its headers are included by, and whether it may include Qt; lowest first.
# A folder on one line with another is the same layer.
LAYERS = [
    [("platform/runtime", "sorvel/runtime", False)],
    [("platform/layout", "sorvel/layout", False)],
    [("platform/core", "sorvel/core", True)],
    [("platform/forms", "sorvel/forms", True)],
    [("platform/calendar", "sorvel/calendar", True)],
    [("platform/a11y", "sorvel/a11y", True)],
    [("component", "sorvel/component", False)],
    [("app", "sorvel/app", False)],
]
ROOTS = ("platform", "component", "app")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
QT = re.compile(r"Q[A-Za-z]|qt|xcb|fontconfig/")

# Above the platform, code reads like the class library's form code: the only Qt it names is
# moc's reflection (Q_OBJECT, Q_PROPERTY, ...), a window as an opaque QWidget* (Execute's
# owner) and the translation marker. TSorvelDialog's Qt face is the one exception: in its marked
# section of the header and in its own source, Qt's value types and the signals, every conversion left to the platform
# (sorvel/core/QtValues.h) so the face only passes values through.
QT_NAME = re.compile(r"\bQ[A-Z]\w*|\bQt::\w+|\bq[A-Z]\w*|\bQ_(?:EMIT|SIGNALS?|SLOTS?)\b|\b(?:emit|signals|slots)\b")
# The translation marker is the runtime's own (sorvel/runtime/Translatable.h), spelled as lupdate
# reads it.
OPAQUE = {"QWidget", "QT_TRANSLATE_NOOP"}
FACE_NAMES = OPAQUE | {"QDate", "QString", "QMap", "QLocale", "Qt::DayOfWeek", "Q_EMIT", "Q_SIGNALS"}
FACE_SOURCE = "component/SorvelQt.cpp"
FACE_HEADER = "component/SorvelDlg.h"
FACE_START, FACE_END = "--- The Qt face", "--- end of the Qt face ---"
COMMENT = re.compile(r"//.*|/\*.*?\*/|\"(?:\\.|[^\"\\])*\"", re.S)


def qt_names(relative, text):
    """The faults of Qt named above the platform in one source."""
    if relative.parts[0] == "platform":
        return []
    faults, face = [], False
    for number, line in enumerate(text.splitlines(), 1):
        if relative.as_posix() == FACE_HEADER and FACE_START in line:
            face = True
        if relative.as_posix() == FACE_HEADER and FACE_END in line:
            face = False
        if INCLUDE.match(line):
            continue
        allowed = FACE_NAMES if face or relative.as_posix() == FACE_SOURCE else OPAQUE
        for name in QT_NAME.findall(COMMENT.sub("", line)):
            if name not in allowed:
                where = "TSorvelDialog's Qt face" if allowed is FACE_NAMES else relative.parts[0] + "/"
                faults.append(f"{relative}:{number}: {where} names {name}: "
                              + ("only Qt's value types and the signals belong there; convert in the platform"
                                 if allowed is FACE_NAMES else
                                 "only the platform and TSorvelDialog's Qt face name Qt"))
    return faults


def table():
    by_folder, by_name = {}, {}
    for index, layer in enumerate(LAYERS):
        for folder, name, qt in layer:
            by_folder[folder] = (index, qt)
            by_name[name] = (index, folder)
    return by_folder, by_name


def sources(top):
    return sorted(p for root in ROOTS for p in (top / root).rglob("*") if p.suffix in (".h", ".cpp"))


def read(top):
    """The faults of direction and of Qt, and the includes between units: a unit is a header and
    its source, named folder/Stem."""
    by_folder, by_name = table()
    faults, edges = [], collections.defaultdict(set)
    for source in sources(top):
        relative = source.relative_to(top)
        folder = relative.parent.as_posix()
        if folder not in by_folder:
            faults.append(f"{relative}: the folder {folder} is in no layer; add it to LAYERS in tests/layers.py")
            continue
        own, qt = by_folder[folder]
        unit = f"{folder}/{source.stem}"
        text = source.read_text(encoding="utf-8")
        faults.extend(qt_names(relative, text))
        for number, line in enumerate(text.splitlines(), 1):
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
            target = f"{other_folder}/{pathlib.PurePosixPath(name).stem}"
            if target != unit:
                edges[unit].add(target)
    return faults, edges


def circles(edges):
    """The strongly connected sets of units (Tarjan's algorithm) that take in more than one folder."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(start):
        # Iterative, so that a long chain of includes cannot run out of recursion.
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            unit, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = len(index)
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                elif child in on_stack:
                    low[unit] = min(low[unit], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[unit])
            if low[unit] == index[unit]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == unit:
                        break
                if len({m.rsplit("/", 1)[0] for m in group}) > 1:
                    found.append(sorted(group))

    for unit in sorted(set(edges) | {t for ts in edges.values() for t in ts}):
        if unit not in index:
            visit(unit)
    return found


def check(top):
    faults, edges = read(top)
    for group in circles(edges):
        faults.append("units of different folders include each other round a circle: " + " -> ".join(group))
    return faults


def graph(top):
    _, edges = read(top)
    arrows = collections.Counter()
    for unit, targets in edges.items():
        for target in targets:
            a, b = unit.rsplit("/", 1)[0], target.rsplit("/", 1)[0]
            if a != b:
                arrows[(a, b)] += 1
    for (a, b), count in sorted(arrows.items()):
        print(f"{a} -> {b}  {count}")


def main(argv):
    if argv and argv[0] == "--graph":
        graph(pathlib.Path(argv[1] if len(argv) > 1 else pathlib.Path(__file__).resolve().parents[1]).resolve())
        return 0
    top = pathlib.Path(argv[0] if argv else pathlib.Path(__file__).resolve().parents[1]).resolve()
    faults = check(top)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
