#!/usr/bin/python3
"""The test bed and sorvel-pick under the real screen reader: what a blind user hears.

Run inside dbus-run-session with the paths of trycal and sorvel-pick. The desktop, Orca and the
waits are the harness's (harness.py); each key's words are read from Orca's log, key echo left
out. Prints each case's transcript."""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (DEADLINE, ISOLATES, bus_options, check, check_tools, dates, expected_failures, fail,  # noqa: E402
                     failures, heard_once, hears, no_heading, says, start, start_desktop, stop_children,
                     wait_window)


def trycal_cases(s, env, trycal):
    program = start([trycal], env=env)
    wait_window(env, "Sorvel Test Bed")
    said = s.opened("trycal starts", until=lambda said: "Pop Up push button." in said)
    check("Pop Up push button." in said, f"the test bed's first focus: {said}")

    print("the dialog opened by its access key", flush=True)
    said = s.keys("Alt+P", "alt+p", until=hears("Saturday, 23 May 1992"))
    # The title and the date, nothing before them (the menu bar took the chord's Alt for a lone
    # one) and nothing between (the heading as loose text of the window, the grid as a list).
    check(said == ["Calendar Test Bed dialog.", "Saturday, 23 May 1992."], f"on opening: {said}")

    said = s.keys("Right on a Saturday", "Right", until=says("end of week"))
    check(said == ["notification end of week."], f"a blocked move is heard: {said}")
    said = s.keys("Left", "Left", until=hears("Friday, 22 May 1992"))
    heard_once(said, "Friday, 22 May 1992", "Left")
    check(" ".join(said).count("Friday") == 1, f"Left: the weekday twice in {said}")
    # Each move speaks the one date moved to, and its weekday once (in a table, a new row would
    # read the whole week and a new column say its header before the date).
    for key, date in (("Right", "Saturday, 23 May 1992"), ("Down", "Saturday, 30 May 1992"),
                      ("Up", "Saturday, 23 May 1992"), ("End", "Sunday, 31 May 1992"), ("Home", "Friday, 1 May 1992"),
                      ("Next", "Monday, 1 June 1992"), ("ctrl+Next", "Tuesday, 1 June 1993"),
                      ("ctrl+Prior", "Monday, 1 June 1992"), ("Prior", "Friday, 1 May 1992")):
        said = s.keys(key, key, until=hears(date))
        check(dates(said) == [date], f"{key}: heard {said}, not {date!r} once")
        check(" ".join(said).count(date.split(",")[0]) == 1, f"{key}: the weekday twice in {said}")
    said = s.keys("Left on the first of the month", "Left", until=says("start of month"))
    check(said == ["notification start of month."], f"a blocked move is heard: {said}")

    print("a step button", flush=True)
    said = s.keys("Tab to a step button", "Tab", until=says("Go back 1 month"))
    # Its caption, as a sighted helper reads it, then its hint.
    check(said == ["Prev Mo push button.", "Go back 1 month."], f"the step button's caption and hint: {said}")
    said = s.keys("Space on the step button", "space", until=hears("Wednesday, 1 April 1992"))
    heard_once(said, "Wednesday, 1 April 1992", "a step")
    check(not any("Calendar Test Bed" in x for x in said), f"a step repeats the dialog's name: {said}")
    no_heading(said, "a step")

    print("closing, however the dialog was opened", flush=True)
    said = s.keys("Escape (opened by Alt+P)", "Escape", until=says("Pop Up"))
    check(any("Pop Up" in x for x in said), f"after Escape the opener is not spoken: {said}")
    said = s.keys("Tab after closing", "Tab", until=says("Month"))
    check(any("Month" in x for x in said), f"focus was not back on the opener: {said}")
    s.focus_pop_up()
    s.keys("Alt+P", "alt+p", until=hears("Saturday, 23 May 1992"))
    said = s.keys("then Enter", "Return", until=says("Pop Up"))
    check(any("Pop Up" in x for x in said), f"after Enter the opener is not spoken: {said}")
    s.focus_pop_up()
    s.keys("Pop Up by Space", "space", until=hears("Saturday, 23 May 1992"))
    said = s.keys("Escape (opened by Space)", "Escape", until=says("Pop Up"))
    check(any("Pop Up" in x for x in said), f"after Escape the opener is not spoken: {said}")
    s.focus_pop_up()
    # A lone Alt still reaches the menu bar, once (not on and off again).
    said = s.keys("Alt alone", "alt", until=says("File"))
    check(said == ["File."], f"a lone Alt does not put the menu bar in keyboard mode: {said}")
    said = s.keys("Escape from the menu bar", "Escape", until=says("Pop Up"))
    check(said == ["Pop Up push button."], f"after the menu bar the focus is not back: {said}")
    said = s.keys("the File menu", "alt+f", until=says("Test Pop Up"))
    check(any("Test Pop Up" in x for x in said), f"the File menu stays open: {said}")
    said = s.keys("File, Test Pop Up", "t", until=hears("Saturday, 23 May 1992"))
    heard_once(said, "Saturday, 23 May 1992", "opened from the menu")
    said = s.keys("Escape (opened from the menu)", "Escape", until=says("Pop Up"))
    check(any("Pop Up" in x for x in said), f"after Escape the opener is not spoken: {said}")

    print("the error box", flush=True)
    s.focus_month()
    s.replace_text("abc")
    said = s.keys("Pop Up with 'abc' in a box", "alt+p", until=says("abc"))
    message = [x for x in said if "abc" in x]
    check(any("trycal" in x for x in said), f"the error box's title: {said}")
    check(len(message) == 1 and message[0].count("abc") == 1, f"the message once: {said}")
    check(bool(message) and not any(c in x for x in said for c in ISOLATES),
          f"direction marks handed to the voice: {said!r}")
    said = s.keys("Enter on the error box", "Return", until=says("Month"))
    check(any("Month" in x for x in said), f"after the error box the box is not spoken: {said}")

    print("a step past the end of the range", flush=True)
    s.focus_month()
    s.replace_text("12")
    s.keys("Tab", "Tab", until=says("Day"))
    s.replace_text("31")
    s.keys("Tab", "Tab", until=says("Year"))
    s.replace_text("9999")
    said = s.keys("Pop Up on 31 December 9999", "alt+p", until=hears("Friday, 31 December 9999"))
    heard_once(said, "Friday, 31 December 9999", "on opening")
    said = s.keys("Page Down past the end", "Next", until=says("Invalid argument to date encode"))
    message = [x for x in said if "Invalid argument to date encode" in x]
    check(len(message) == 1 and message[0].count("Invalid") == 1, f"the error once: {said}")
    said = s.keys("Enter on the error box", "Return", until=hears("Friday, 31 December 9999"))
    check(len(dates(said)) <= 1, f"after the error box: {said}")
    s.keys("Escape", "Escape", until=says("Year"))

    program.terminate()
    program.wait(5)


def pick_cases(s, env, pick):
    print("sorvel-pick", flush=True)
    # Its status is read as it ends on a key, and in the sanitizer build its leak check runs at that
    # exit, told what Qt's accessibility bridge keeps.
    env = bus_options(env)
    program = start([pick, "--title=Due date", "--text=Pick the day the work is due", "--day=23", "--month=5",
                     "--year=1992", "--date-format=%F"], env=env, stdout=subprocess.PIPE, text=True)
    wait_window(env, "Due date")
    said = s.opened("sorvel-pick opens", until=hears("Saturday, 23 May 1992"))
    check(any(x.startswith("Due date dialog") for x in said), f"the title in {said}")
    # The prompt is read as the dialog's text, once.
    check(said == ["Due date dialog Pick the day the work is due.", "Saturday, 23 May 1992."],
          f"on opening, the title, the prompt and the date once: {said}")
    said = s.keys("Left", "Left", until=hears("Friday, 22 May 1992"))
    heard_once(said, "Friday, 22 May 1992", "Left")
    # A date typed into the grid: the entry is heard by its name, a text that is no date by its
    # message, the date gone to as the grid's new day.
    # The first key typed opens the entry, and the rest are typed once it is heard: Qt's bridge
    # hands a key to the widget that had the focus when the key came.
    def refused(said):
        return any("Not a date; type it as 1960-03-14" in x for x in said)

    gone_to = hears("Monday, 14 March 1960")
    said = s.keys("no date, its first letter", "s", until=says("Go to date"))
    check(any("Go to date" in x for x in said), f"the entry named in {said}")
    said = s.keys("no date", "o", "o", "n", "Return", until=refused)
    check(refused(said), f"the message heard in {said}")
    s.keys("Esc", "Escape", until=hears("Friday, 22 May 1992"))
    s.keys("a date, its first digit", "1", until=says("Go to date"))
    said = s.keys("a date", "9", "6", "0", "minus", "0", "3", "minus", "1", "4", "Return", until=gone_to)
    check(gone_to(said), f"the date typed heard in {said}")
    s.press("Return")
    try:
        out, _ = program.communicate(timeout=DEADLINE)
    except subprocess.TimeoutExpired:
        fail("sorvel-pick did not end on Enter")
    check(program.returncode == 0 and out == "1960-03-14\n", f"sorvel-pick printed {out!r}, status {program.returncode}")


def main():
    if len(sys.argv) != 3:
        fail("usage: orca_test.py PATH-TO-TRYCAL PATH-TO-SORVEL-PICK")
    trycal, pick = sys.argv[1:]
    check_tools()
    root = tempfile.mkdtemp(prefix="sorvel-orca-")
    try:
        run(root, trycal, pick)
    finally:
        stop_children()
        if os.environ.get("SORVEL_ORCA_KEEP"):
            print(f"kept {root}")
        else:
            shutil.rmtree(root, ignore_errors=True)


def run(root, trycal, pick):
    app_env, s = start_desktop(root)
    trycal_cases(s, app_env, trycal)
    pick_cases(s, app_env, pick)

    if failures:
        fail(f"{len(failures)} checks failed")
    print(f"ok ({len(expected_failures)} expected to fail)", flush=True)


if __name__ == "__main__":
    main()
