#!/usr/bin/env python3
"""Keeps translations/*.ts in step with the sources, by Qt's lupdate.

  translations.py update [TS...]   the .ts files (default all) take every text marked in the sources
  translations.py check            fails when a .ts file is out of date, or a text in it is not
                                   translated (every .ts file is a shipped language)

lupdate reads the C++ sources of platform/, component/ and app/ (texts marked with
QT_TRANSLATE_NOOP where they are written) and the captions and hints of the dialog's layout,
which the dialog translates at run time under the context "TSorvelBox": they are written out as
markers into a temporary source first. LUPDATE names the tool (default Qt 6's).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, "translations")
SOURCES = ["platform", "component", "app"]
# The layouts whose texts are translated at run time, and the context they are looked up in.
LAYOUTS = [
    ("resources/component/layouts/Sorvel.lyt", "TSorvelBox"),
    ("resources/component/layouts/SorvelDesktop.lyt", "TSorvelBox"),
]


def lupdate():
    return os.environ.get("LUPDATE") or shutil.which("lupdate", path="/usr/lib/qt6/bin") or "lupdate"


def layout_texts(path):
    """Every hint of the layout, and the caption of each object with a hint (a button's; the other
    captions are placeholders the code replaces)."""
    texts, stack = [], []
    quoted = r"'((?:[^']|'')*)'"
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if re.match(r"(object|inherited|inline) ", line):
            stack.append({})
        elif line == "end" and stack:
            props = stack.pop()
            if "Hint" in props:
                texts.append(props["Hint"])
                if props.get("Caption"):
                    texts.append(props["Caption"])
        elif stack and (m := re.match(r"(Hint|Caption) = " + quoted + "$", line)):
            stack[-1][m.group(1)] = m.group(2).replace("''", "'")
    return texts


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def update(ts_files, quiet=True):
    with tempfile.TemporaryDirectory() as tmp:
        markers = os.path.join(tmp, "layout_texts.cpp")
        with open(markers, "w", encoding="utf-8") as out:
            for layout, context in LAYOUTS:
                for text in layout_texts(os.path.join(ROOT, layout)):
                    out.write(f'QT_TRANSLATE_NOOP("{context}", {c_string(text)})\n')
        command = [lupdate(), "-source-language", "en", "-locations", "none", "-no-obsolete", "-extensions", "cpp,h"]
        if quiet:
            command.append("-silent")
        command += [os.path.join(ROOT, s) for s in SOURCES] + [markers, "-ts"] + ts_files
        # Quiet, lupdate still warns of the macros it cannot follow: shown only if it fails.
        run = subprocess.run(command, capture_output=quiet, text=True)
        if run.returncode:
            sys.stderr.write((run.stdout or "") + (run.stderr or ""))
            raise SystemExit(f"lupdate failed ({run.returncode})")


def unfinished(ts_file):
    """The sources of the messages with no finished translation."""
    missing = []
    for message in ET.parse(ts_file).getroot().iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
            missing.append(message.findtext("source"))
        elif not (translation.text or "").strip():
            missing.append(message.findtext("source"))
    return missing


def shipped():
    return sorted(os.path.join(TS_DIR, f) for f in os.listdir(TS_DIR) if f.endswith(".ts"))


def check():
    failed = False
    with tempfile.TemporaryDirectory() as tmp:
        copies = []
        for ts in shipped():
            copies.append(os.path.join(tmp, os.path.basename(ts)))
            shutil.copy(ts, copies[-1])
        update(copies)
        for ts, copy in zip(shipped(), copies):
            name = os.path.basename(ts)
            if open(ts, "rb").read() != open(copy, "rb").read():
                print(f"{name}: out of date against the sources; run scripts/translations.py update")
                failed = True
            for source in unfinished(copy):
                print(f"{name}: not translated: {source!r}")
                failed = True
    return 1 if failed else 0


def main(argv):
    if len(argv) >= 2 and argv[1] == "update":
        update([os.path.abspath(f) for f in argv[2:]] or shipped(), quiet=False)
        return 0
    if len(argv) == 2 and argv[1] == "check":
        return check()
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
