#!/usr/bin/python3
"""sorvel-pick at its limits, with marks, week numbers and in other languages, under the real
screen reader: each case's transcript, and checks of what is heard.

Run inside dbus-run-session with the path of sorvel-pick; the desktop and waits are harness.py's."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as o  # noqa: E402

ARABIC_DIGITS = str.maketrans("٠١٢٣٤٥٦٧٨٩", "0123456789")


def opened(s, env, pick, *options, title="Pick", until=None):
    # The cases walk the designed dialog's tab order and hear its captions; the desktop look is
    # named and spoken alike, which the bus tests check on both looks.
    program = o.start([pick, "--look=designed", f"--title={title}", *options], env=env, stdout=subprocess.PIPE,
                      text=True)
    o.wait_window(env, title)
    s.opened(f"opens {' '.join(options)}", until=until)
    return program


def closed(s, program):
    s.press("Escape")
    o.ended(program, "sorvel-pick on Escape")


heard = o.heard


def voice_language(s, words):
    """The language speech-dispatcher was set to for the last utterance holding words, as Orca's
    log records it after each one ("SD rate 2, pitch 10, volume 100, language en-us")."""
    language = None
    with open(s.orca.log.path, errors="replace") as log:
        lines = log.read().splitlines()
    for i, line in enumerate(lines):
        if "SPEECH OUTPUT: '" in line and words in line:
            for after in lines[i + 1:i + 4]:
                match = re.search(r"^\s*SD rate .*language (\S+)", after)
                if match:
                    language = match.group(1)
                    break
    return language


def cases(s, env, pick):
    print("a step button clamped at the latest date", flush=True)
    p = opened(s, env, pick, "--max-date=1992-06-10", "--day=21", "--month=5", "--year=1992",
               until=o.hears("Thursday, 21 May 1992"))
    s.keys("Tab 4 times to Next Mo", "Tab", "Tab", "Tab", "Tab", until=o.says("Next Mo push button"))
    said = s.keys("Space on Next Mo", "space", until=lambda x: heard(x, "Latest date"))
    o.check(o.dates(said) == ["Wednesday, 10 June 1992"] and " ".join(said).count("Latest date") == 1,
            f"Next Mo at the limit: {said}")
    said = s.keys("Space on Next Mo again", "space", until=o.says("Latest date"))
    o.check(" ".join(said).count("Latest date") == 1, f"Next Mo on the limit: {said}")
    closed(s, p)

    # Limits on the calendar's first and last day: each key there says the limit or the edge,
    # and no error box opens.
    ends = (("0001-01-01", "Monday, 1 January 1", "Earliest date",
             (("Page Up", "Prior", "Earliest date"), ("Ctrl+Page Up", "ctrl+Prior", "Earliest date"),
              ("Home", "Home", "start of month"))),
            ("9999-12-31", "Friday, 31 December 9999", "Latest date",
             (("Page Down", "Next", "Latest date"), ("Ctrl+Page Down", "ctrl+Next", "Latest date"),
              ("End", "End", "end of month"))))
    for limit, date, words, keys in ends:
        print(f"at {limit}, a limit there", flush=True)
        side = "--min-date" if limit.startswith("0001") else "--max-date"
        y, m, d = (int(x) for x in limit.split("-"))
        p = opened(s, env, pick, f"{side}={limit}", f"--day={d}", f"--month={m}", f"--year={y}",
                   until=o.hears(date))
        for label, key, expected in keys:
            said = s.keys(label, key, until=o.says(expected))
            o.check(len(said) == 1 and expected in said[0], f"{label} at {limit}: {said}")
        if side == "--min-date":
            s.keys("Tab 2 times to Go back 1 day", "Tab", "Tab", until=o.says("Go back 1 day push button"))
            said = s.keys("Space on Go back 1 day", "space", until=o.says(words))
            o.check(heard(said, words), f"Go back 1 day at {limit}: {said}")
            s.keys("Tab 3 times to Prev Yr", "Tab", "Tab", "Tab", until=o.says("Prev Yr push button"))
            said = s.keys("Space on Prev Yr", "space", until=o.says(words))
            o.check(heard(said, words), f"Prev Yr at {limit}: {said}")
        closed(s, p)

    print("no limits, at 1 January of year 1", flush=True)
    p = opened(s, env, pick, "--day=1", "--month=1", "--year=1", until=o.hears("Monday, 1 January 1"))
    said = s.keys("Left", "Left", until=o.says("start of month"))
    o.check(said == ["notification start of month."], f"Left at year 1: {said}")
    s.keys("Tab 2 times to Go back 1 day", "Tab", "Tab", until=o.says("Go back 1 day push button"))
    said = s.keys("Space on Go back 1 day", "space", until=o.says("start of calendar"))
    o.check(said == ["notification start of calendar."], f"Go back 1 day at year 1: {said}")
    closed(s, p)

    print("where am I, marks and weeks", flush=True)
    p = opened(s, env, pick, "--day=30", "--month=5", "--year=1992", "--show-weeks", "--mark=1992-05-26",
               "--mark=1992-05-25:Dentist at 9", until=o.hears("Saturday, 30 May 1992"))
    said = s.keys("Where Am I", "KP_Enter", until=o.says("Saturday, 30 May 1992"))
    o.check(heard(said, "30 of 31") or heard(said, "row 5"), f"Where Am I: {said}")
    said = s.keys("Left within the week", "Left", until=o.hears("Friday, 29 May 1992"))
    o.check(not heard(said, "Week"), f"a move within the week says the week: {said}")
    s.keys("Left 2 times", "Left", "Left", until=o.hears("Wednesday, 27 May 1992"))
    said = s.keys("Left to a marked day", "Left", until=o.hears("Tuesday, 26 May 1992"))
    o.check(heard(said, "Tuesday, 26 May 1992, marked"), f"a marked day: {said}")
    said = s.keys("Left to a noted day", "Left", until=o.hears("Monday, 25 May 1992"))
    o.check(heard(said, "Dentist at 9"), f"a noted day: {said}")
    said = s.keys("Up to the week before", "Up", until=o.hears("Monday, 18 May 1992"))
    o.check(heard(said, "Week 21"), f"a move to another week does not say it: {said}")
    s.keys("Page Up to April", "Prior", until=o.hears("Saturday, 18 April 1992"))
    said = s.keys("Where Am I after a month's step", "KP_Enter", until=lambda x: heard(x, " of "))
    o.check(heard(said, "18 of 30"), f"Where Am I in April: {said}")
    closed(s, p)

    # Left goes back a day in German, on a day in the mirrored Arabic grid.
    for locale, title, today, mark, marked, limit in (
            ("de_DE", "Datum", "Samstag, 30. Mai 1992", "1992-05-29", "markiert", "Mittwoch, 10. Juni 1992"),
            ("ar_EG", "تاريخ", "السبت، ٣٠ مايو ١٩٩٢", "1992-05-31", "مميز", "الأربعاء، ١٠ يونيو ١٩٩٢")):
        print(f"step buttons in {locale}", flush=True)
        p = opened(s, env, pick, f"--locale={locale}", "--day=30", "--month=5", "--year=1992", f"--mark={mark}",
                   "--max-date=1992-06-10", title=title, until=o.says(today))
        said = s.keys("Left to a marked day", "Left", until=o.says(marked))
        o.check(len(said) == 1 and said[0].endswith(f"{marked}."), f"a marked day in {locale}: {said}")
        for n in range(7):
            said = s.keys(f"Tab {n + 1}", "Tab")
            o.check(not any(c in x for x in said for c in ("\u200e", "\u200f", *o.ISOLATES, "\u200b")),
                    f"format characters in {said!r}")
        # On Next Yr, held at the latest date: the date landed on and the limit, in one.
        said = s.keys("Space on Next Yr", "space", until=o.says(limit))
        o.check(len(said) == 1 and ". " in said[0], f"Next Yr at the limit in {locale}: {said}")
        closed(s, p)

    # The German dialog's dates in a German voice while Orca speaks English. Orca 43.1 cannot: it
    # asks a text's "language" attribute only for lines of text, and its speech generator's
    # voice() logs the language and leaves the voice as it is; a table cell's name goes out in
    # Orca's own language.
    print("the voice of a German dialog", flush=True)
    p = opened(s, env, pick, "--locale=de_DE", "--day=30", "--month=5", "--year=1992", title="Datum",
               until=lambda x: heard(x, "30. Mai 1992"))
    said = s.keys("Right", "Right", until=lambda x: heard(x, "31. Mai 1992"))
    language = voice_language(s, "31. Mai 1992")
    o.check(language is not None and language.startswith("de"), f"the German date spoken as {language}: {said}",
            expected_to_fail=True)
    closed(s, p)


def main():
    if len(sys.argv) != 2:
        o.fail("usage: pick_speech_test.py PATH-TO-SORVEL-PICK")
    o.check_tools()
    root = tempfile.mkdtemp(prefix="sorvel-orca-")
    try:
        app_env, s = o.start_desktop(root)
        cases(s, o.bus_options(app_env), sys.argv[1])
    finally:
        o.stop_children()
        shutil.rmtree(root, ignore_errors=True)
    if o.failures:
        o.fail(f"{len(o.failures)} checks failed")
    print("ok", flush=True)


main()
