#!/usr/bin/python3
"""The test bed read as a screen reader reads it: through the desktop accessibility bus.

Run inside dbus-run-session with the test bed's path. Starts a virtual display, the
accessibility bus and its registry, then the program, drives it with keys and checks what a
reader finds in the tree and what it would speak. Fails, with the reason, when any of that
cannot start."""
import datetime
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from a11y_sanitizer import bus_options  # noqa: E402
from desktop_bus import (check, fail, failures, find, press, Reader, start, start_bus, start_display, states,
                         stop_children, wait_for, walk)
import pyatspi


def spoken_date(day):
    return f"{day:%A}, {day.day} {day:%B} {day.year}"


def open_dialog(app, main_window, reader, month, day, year):
    """Types the date into the main window's boxes and pops the dialog up from its button."""
    edits = [o for o in walk(main_window) if o.getRole() == pyatspi.ROLE_TEXT]
    for edit, text in zip(edits, (month, day, year)):
        edit.queryEditableText().setTextContents(text)
    pop_up = find(main_window, lambda o: o.name == "Pop Up")
    pop_up.queryComponent().grabFocus()
    wait_for("the Pop Up button's focus", lambda: states(pop_up).contains(pyatspi.STATE_FOCUSED))
    press("Return")
    dialog = wait_for("the dialog", lambda: next(
        (w for w in app if w.name == "Calendar Test Bed" and states(w).contains(pyatspi.STATE_ACTIVE)), None))
    return dialog


def booking(desktop, reader, env):
    """sorvel-pick as a booking form: what a reader hears of a marked day, an unavailable one, a
    limit and a refused accept, and the week numbers it finds as row headers."""
    print("a booking form from a script", flush=True)
    pick = start([sys.argv[2], "--title=Booking", "--day=24", "--month=12", "--year=2026",
                  "--min-date=2026-12-10", "--max-date=2027-03-22", "--unavailable-weekdays=6,7",
                  "--mark=2026-12-25:Christmas Day", "--show-weeks"], env=env)
    app = wait_for("sorvel-pick on the bus",
                   lambda: next((a for a in desktop if a is not None and a.name == "sorvel-pick"), None))
    dialog = wait_for("its dialog", lambda: next((w for w in app if w.name == "Booking"), None))
    check(reader.hears("Thursday, 24 December 2026"), f"on opening the reader said {reader.spoken[-3:]}")
    table = find(dialog, lambda o: o.getRole() == pyatspi.ROLE_PANEL and "Table" in pyatspi.listInterfaces(o))
    grid = table.queryTable()
    weeks = [grid.getRowHeader(r).name if grid.getRowHeader(r) else None for r in range(6)]
    check(weeks == ["Week 49", "Week 50", "Week 51", "Week 52", "Week 53", None], f"row headers {weeks}")
    steps = [
        ("Right", ["Friday, 25 December 2026, Christmas Day"]),
        ("Right", ["Saturday, 26 December 2026, unavailable"]),
        ("Return", ["Saturday, 26 December 2026 is unavailable: pick another day"]),
        ("Home", ["Thursday, 10 December 2026", "Earliest date that can be picked"]),
    ]
    for key, texts in steps:
        print(f"key {key}", flush=True)
        before = len(reader.spoken)
        press(key)
        check(reader.hears(texts[-1]) and reader.spoken[before:] == texts,
              f"after {key} the reader said {reader.spoken[before:]}, not {texts}")
    press("Escape")
    check(pick.wait(5) == 1, "sorvel-pick did not end as cancelled")


def main():
    if len(sys.argv) not in (2, 3):
        fail("usage: bus_test.py PATH-TO-TRYCAL [PATH-TO-SORVEL-PICK]")
    display = start_display()
    os.environ["DISPLAY"] = display
    start_bus()
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C")
    env.pop("QT_ACCESSIBILITY", None)
    env = bus_options(env)  # in the sanitizer build, what Qt's bridge keeps of the keys is known

    desktop = wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0))
    reader = Reader()
    program = start([sys.argv[1]], env=env)
    app = wait_for("the test bed on the bus",
                   lambda: next((a for a in desktop if a is not None and a.name == "trycal"), None))
    main_window = wait_for("the main window", lambda: app[0] if app.childCount else None)

    print("main window", flush=True)
    check(main_window.getRole() == pyatspi.ROLE_FRAME, f"main window role {main_window.getRoleName()}")
    check(not states(main_window).contains(pyatspi.STATE_MODAL), "main window is modal")
    menu_bar = find(main_window, lambda o: o.getRole() == pyatspi.ROLE_MENU_BAR)
    check(menu_bar is not None and menu_bar.name == "Main menu", "the menu bar has no name")
    pop_up = wait_for("the Pop Up button", lambda: find(main_window, lambda o: o.name == "Pop Up"))
    wait_for("the Pop Up button's focus", lambda: states(pop_up).contains(pyatspi.STATE_FOCUSED))

    print("dialog opens", flush=True)
    reader.name_changes.clear()
    press("Return")
    dialog = wait_for("the dialog", lambda: next((w for w in app if w.name == "Calendar Test Bed"), None))
    check(dialog.getRole() == pyatspi.ROLE_DIALOG, f"dialog role {dialog.getRoleName()}")
    check(states(dialog).contains(pyatspi.STATE_MODAL), "dialog not modal")
    check(reader.hears("Saturday, 23 May 1992"), f"on opening the reader said {reader.spoken[-3:]}")
    check(not reader.name_changes, f"{len(reader.name_changes)} name changes while the dialog opened")

    wait_for("the dialog's activation", lambda: states(dialog).contains(pyatspi.STATE_ACTIVE))
    names = [(o.getRoleName(), o.name) for o in walk(dialog)]
    for hidden in ("5", "23", "1992", "0"):
        check(("label", hidden) not in names, f"hidden label {hidden!r} in the tree")
    # Named by their captions, described by their hints; a picture is named by its hint (its
    # tooltip, the same words, is its description, which a reader does not say twice).
    buttons = sorted((o.name, o.description) for o in walk(dialog) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    expected = sorted([("Prev Mo", "Go back 1 month"), ("Go back 1 day", "Go back 1 day"),
                       ("Go forward 1 day", "Go forward 1 day"), ("Next Mo", "Go forward 1 month"),
                       ("Prev Yr", "Go back 1 year"), ("Today", "Go to today"), ("Next Yr", "Go forward 1 year"),
                       ("Accept this date", "Accept this date"),
                       ("Cancel date assignment", "Cancel date assignment")])
    check(buttons == expected, f"buttons named and described {buttons}")
    check(("label", "May 23, 1992") in names, "heading not in the tree")
    check(not any(role == "notification" for role, name in names), f"an announcement before any change: {names}")

    print("grid", flush=True)
    # A group of days for a reader's speech, labelled by the heading, still a table of weeks through
    # its table interface.
    table = find(dialog, lambda o: o.getRole() == pyatspi.ROLE_PANEL and "Table" in pyatspi.listInterfaces(o))
    grid = table.queryTable()
    labels = [t for r in table.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for t in (r.getTarget(i) for i in range(r.getNTargets()))]
    check([t.name for t in labels] == ["May 23, 1992"], f"grid labelled by {[t.name for t in labels]}")
    check((grid.nRows, grid.nColumns) == (6, 7), f"table {grid.nRows} x {grid.nColumns}")
    headers = [grid.getColumnHeader(c).name if grid.getColumnHeader(c) else None for c in range(7)]
    check(headers == ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"],
          f"column headers {headers}")
    selected = [(r, c) for r in range(6) for c in range(7) if grid.isSelected(r, c)]
    check(selected == [(3, 6)], f"selected cells {selected}")
    cell = grid.getAccessibleAt(3, 6)
    check(cell.name == "Saturday, 23 May 1992", f"cell (3, 6) named {cell.name!r}")
    check(states(cell).contains(pyatspi.STATE_SELECTED) and states(cell).contains(pyatspi.STATE_FOCUSED),
          "current cell not selected and focused")

    # Each way of changing the date, and what the reader says after it.
    today = datetime.date.today()
    try:
        next_year = today.replace(year=today.year + 1)
    except ValueError:  # 29 February
        next_year = today.replace(year=today.year + 1, day=28)
    steps = [
        ("Left", "Friday, 22 May 1992"),
        ("Right", "Saturday, 23 May 1992"),
        ("Right", "end of week"),  # no wrap past the row: nothing changes, the edge is said
        ("Next", "Tuesday, 23 June 1992"),
        ("Home", "Monday, 1 June 1992"),
        ("End", "Tuesday, 30 June 1992"),
        ("Right", "end of month"),
        ("Prior", "Saturday, 30 May 1992"),
        ("ctrl+Next", "Sunday, 30 May 1993"),
        ("ctrl+Prior", "Saturday, 30 May 1992"),
        ("Tab", "Prev Mo"),
        ("space", "Thursday, 30 April 1992"),
        ("Tab", "Go back 1 day"),
        ("space", "Wednesday, 29 April 1992"),
        ("Tab", "Go forward 1 day"),
        ("space", "Thursday, 30 April 1992"),
        ("space", "Friday, 1 May 1992"),  # written as day, then month: only the end is said
        ("shift+Tab", "Go back 1 day"),
        ("space", "Thursday, 30 April 1992"),  # month, then day
        ("Tab", "Go forward 1 day"),
        ("space", "Friday, 1 May 1992"),
        ("Tab", "Next Mo"),
        ("space", "Monday, 1 June 1992"),
        ("Tab", "Prev Yr"),
        ("space", "Saturday, 1 June 1991"),
        ("Tab", "Today"),
        ("space", spoken_date(today)),
        ("Tab", "Next Yr"),
        ("space", spoken_date(next_year)),
    ]
    for key, text in steps:
        print(f"key {key}", flush=True)
        before = len(reader.spoken)
        press(key)
        check(reader.hears(text) and reader.spoken[before:] == [text],
              f"after {key} the reader said {reader.spoken[before:]}, not just {text!r}")

    # The announcement stays readable in the tree, and takes no room on the screen.
    notice = find(dialog, lambda o: o.getRole() == pyatspi.ROLE_NOTIFICATION)
    check(notice is not None and notice.name == spoken_date(next_year), "no announcement in the tree")
    if notice is not None:
        try:
            extents = notice.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            check((extents.width, extents.height) == (0, 0), f"announcement {extents.width} x {extents.height}")
        except NotImplementedError:
            pass  # no place on the screen at all
    heading = find(dialog, lambda o: o.getRole() == pyatspi.ROLE_LABEL)
    check(heading is not None and heading.name == next_year.strftime("%B ") + f"{next_year.day}, {next_year.year}",
          f"heading {heading.name if heading else None!r}")

    print("dialog closes", flush=True)
    press("Escape")
    check(reader.hears("Pop Up"), f"after closing, the reader said {reader.spoken[-2:]}")
    check(main_window.getRole() == pyatspi.ROLE_FRAME, "main window role after closing")

    print("a month that starts on the same weekday", flush=True)
    open_dialog(app, main_window, reader, "2", "1", "1993")
    check(reader.hears("Monday, 1 February 1993"), f"on opening the reader said {reader.spoken[-2:]}")
    press("Next")  # the focused cell stays where it is: the new date is announced
    check(reader.hears("Monday, 1 March 1993"), f"after Next the reader said {reader.spoken[-2:]}")
    press("Escape")
    check(reader.hears("Pop Up"), f"after closing, the reader said {reader.spoken[-2:]}")

    print("the end of the range", flush=True)
    open_dialog(app, main_window, reader, "12", "31", "9999")
    check(reader.hears("Friday, 31 December 9999"), f"on opening the reader said {reader.spoken[-2:]}")
    press("Next")
    box = wait_for("the error box", lambda: next(
        (w for w in app if w.name == "trycal" and states(w).contains(pyatspi.STATE_SHOWING)), None))
    check(box.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG), f"error box role {box.getRoleName()}")
    check(states(box).contains(pyatspi.STATE_MODAL), "error box not modal")
    check(box.description == "", f"error box described as {box.description!r}: its message would be said twice")
    texts = [o.name for o in walk(box) if o.getRole() == pyatspi.ROLE_LABEL]
    check("Invalid argument to date encode." in texts, f"error box texts {texts}")
    wait_for("the error box's activation", lambda: states(box).contains(pyatspi.STATE_ACTIVE))
    press("Return")
    check(reader.hears("Friday, 31 December 9999"), f"after the error box the reader said {reader.spoken[-2:]}")
    press("Escape")
    check(reader.hears("Pop Up"), f"after closing, the reader said {reader.spoken[-2:]}")

    check(not reader.hidden_events, f"events from hidden labels: {reader.hidden_events}")
    program.terminate()
    program.wait(5)

    if len(sys.argv) > 2:
        booking(desktop, reader, env)
    if failures:
        fail(f"{len(failures)} checks failed")
    print("ok", flush=True)


try:
    main()
finally:
    stop_children()
