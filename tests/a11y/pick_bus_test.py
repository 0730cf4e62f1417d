#!/usr/bin/python3
"""sorvel-pick in the user's language, read as a screen reader reads it: through the desktop
accessibility bus, under LANG alone as a user's session sets it.

Run inside dbus-run-session with sorvel-pick's path. Builds the C library's locales it needs with
localedef, starts a virtual display, the accessibility bus and its registry, then the program
once per locale, and checks the names a reader finds and what it would speak after a key."""
import os
import subprocess
import sys
import tempfile
import unicodedata

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from a11y_sanitizer import bus_options  # noqa: E402
from desktop_bus import (build_locale, check, fail, failures, find, press, Reader, start, start_bus, start_display,
                         states, stop_children, wait_for, walk)
import pyatspi

# The dialog opened on Saturday 23 May 1992. Left moves to the day the user sees on the left:
# the day before in German, the day after in the mirrored Arabic grid. Home and Up then reach the
# month's edge, which is said; Enter prints the 1st's weekday in the C library's name for it, from
# the locale built here.
CASES = [
    {
        "locale": "de_DE.UTF-8",
        "title": "Datum auswählen",
        "heading": "23. Mai 1992",
        "current": "Samstag, 23. Mai 1992",
        "headers": ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"],
        # A button with a caption is described by its hint; a picture is named by it.
        "buttons": [("‹ Monat", "1 Monat zurück"), ("1 Tag zurück", ""), ("1 Tag vorwärts", ""),
                    ("Monat ›", "1 Monat vorwärts"), ("‹ Jahr", "1 Jahr zurück"), ("Heute", "Zum heutigen Tag"),
                    ("Jahr ›", "1 Jahr vorwärts"), ("Dieses Datum übernehmen", ""), ("Datumswahl abbrechen", "")],
        "left": "Freitag, 22. Mai 1992",
        "first": "Freitag, 1. Mai 1992",
        "edge": "Monatsanfang",
        "printed": "Freitag\n",
    },
    {
        "locale": "ar_EG.UTF-8",
        "title": "اختر تاريخًا",
        "heading": "٢٣ مايو ١٩٩٢",
        "current": "السبت، ٢٣ مايو ١٩٩٢",
        "headers": ["السبت", "الأحد", "الاثنين", "الثلاثاء", "الأربعاء", "الخميس", "الجمعة"],
        # The chevrons are placed by the buttons' direction, with no mark in the names.
        "buttons": [("‹ شهر", "الرجوع شهرًا واحدًا"), ("الرجوع يومًا واحدًا", ""),
                    ("التقدم يومًا واحدًا", ""), ("شهر ›", "التقدم شهرًا واحدًا"),
                    ("‹ سنة", "الرجوع سنة واحدة"), ("اليوم", "الانتقال إلى اليوم"),
                    ("سنة ›", "التقدم سنة واحدة"), ("قبول هذا التاريخ", ""), ("إلغاء اختيار التاريخ", "")],
        "left": "الأحد، ٢٤ مايو ١٩٩٢",
        "first": "الجمعة، ١ مايو ١٩٩٢",
        "edge": "بداية الشهر",
        "printed": "الجمعة\n",
    },
]


def pick_case(desktop, reader, pick, locales, case):
    name = case["locale"]
    print(name, flush=True)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG=name, LOCPATH=locales)
    for variable in ("LC_ALL", "LC_TIME", "LC_MESSAGES", "LANGUAGE", "QT_ACCESSIBILITY"):
        env.pop(variable, None)
    env = bus_options(env)  # in the sanitizer build, what Qt's bridge keeps of the keys is known
    before = len(reader.spoken)
    # The designed look, whose captions the cases name; the keys and hints are those of both looks.
    program = start([pick, "--look=designed", "--day=23", "--month=5", "--year=1992", "--date-format=%A"], env=env,
                    stdout=subprocess.PIPE, text=True)
    app = wait_for(f"sorvel-pick on the bus under {name}", lambda: next(
        (a for a in desktop if a is not None and a.name == "sorvel-pick" and a.childCount), None))
    dialog = wait_for("the dialog's activation",
                      lambda: next((w for w in app if states(w).contains(pyatspi.STATE_ACTIVE)), None))
    check(reader.hears(case["current"]), f"{name}: on opening the reader said {reader.spoken[before:]}")

    table = find(dialog, lambda o: o.getRole() == pyatspi.ROLE_PANEL and "Table" in pyatspi.listInterfaces(o))
    grid = table.queryTable()
    labels = [t.name for r in table.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for t in (r.getTarget(i) for i in range(r.getNTargets()))]
    selected = [grid.getAccessibleAt(r, c).name for r in range(grid.nRows) for c in range(grid.nColumns)
                if grid.isSelected(r, c)]
    found = {
        "title": dialog.name,
        "heading": next((o.name for o in walk(dialog) if o.getRole() == pyatspi.ROLE_LABEL), None),
        "grid label": labels,
        "current": selected,
        "headers": [grid.getColumnHeader(c).name for c in range(grid.nColumns)],
        "buttons": [(o.name, o.description) for o in walk(dialog) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON],
    }
    expected = {
        "title": case["title"],
        "heading": case["heading"],
        "grid label": [case["heading"]],
        "current": [case["current"]],
        "headers": case["headers"],
        "buttons": case["buttons"],
    }
    for what, value in expected.items():
        check(found[what] == value, f"{name}: {what} {found[what]!r}, not {value!r}")
    # Format characters (direction marks, isolates) are handed to a voice or a braille display
    # as they are.
    marked = [(o.name, o.description) for o in walk(dialog)
              if any(unicodedata.category(c) == "Cf" for c in o.name + o.description)]
    check(not marked, f"{name}: format characters in {marked!r}")

    before = len(reader.spoken)
    press("Left")
    check(reader.hears(case["left"]), f"{name}: after Left the reader said {reader.spoken[before:]}")
    # Up from the 1st (a Friday, in the first row of both grids) is refused, and the edge said.
    press("Home")
    check(reader.hears(case["first"]), f"{name}: after Home the reader said {reader.spoken[before:]}")
    before = len(reader.spoken)
    press("Up")
    check(reader.hears(case["edge"]), f"{name}: Up from the 1st said {reader.spoken[before:]}")
    press("Return")
    try:
        out, _ = program.communicate(timeout=10)
    except subprocess.TimeoutExpired:
        fail(f"{name}: sorvel-pick did not end on Enter")
    check((program.returncode, out) == (0, case["printed"]),
          f"{name}: sorvel-pick ended with {program.returncode}, printing {out!r}")


def main():
    if len(sys.argv) != 2:
        fail("usage: pick_bus_test.py PATH-TO-SORVEL-PICK")
    with tempfile.TemporaryDirectory() as locales:
        for case in CASES:
            build_locale(locales, case["locale"])
        os.environ["DISPLAY"] = start_display()
        start_bus()
        desktop = wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0))
        reader = Reader()
        for case in CASES:
            pick_case(desktop, reader, sys.argv[1], locales, case)
    if failures:
        fail(f"{len(failures)} checks failed")
    print("ok", flush=True)


try:
    main()
finally:
    stop_children()
