# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Entering oneself as a distributer in the real program, with real keys and
clicks: About > the scheme > "&OK" > "I want to be a Distributer", the boxes
filled from the keyboard, "A&GREE", "Yes", then the success box and the
instructions box answered with keys. The list window then shows the new
entry at #10 (read through the accessibility tree), and the bytes of
TAVCALC.DDF, TAVCALC.KDF and TAVCALC.NMR are checked by a reader written
here from the format rules, not by the program's own code. A second entry
moves the first one up to #9. Before them, a name with a letter the list
cannot store is typed and cancelled: that letter is left out, every key
after it goes into the box.

    /usr/bin/python3 distributer_test.py --program PATH --list-file PATH \\
        --dist-record-header PATH/distributors/dist_record.h
"""

import datetime
import re

from tavcalc_e2e import (ENTRY_WINDOW, LIST_WINDOW, check, check_equal, click, find_all,
                         find_one, focus_window, has_state, keys, main, open_list_window, pyatspi,
                         type_text, wait_equal, wait_for)

# The format rules: ten records of three fields, scrambled; the kept file in
# groups of four lines with clear CR LF; the copy number in clear.
FIELD_WIDTHS = (60, 100, 50)
RECORD_LENGTH = sum(FIELD_WIDTHS)
POSITIONS = 10
CRLF = b"\r\n"
KEPT_PREFIXES = (b"Name: ", b"Adr: ", b"Pay: ")

# Two people, each as typed line by line, and the key that moves on after
# each line (Enter moves within a group, Tab to the next one).
PEOPLE = [
    {"name": ["Jos\u00e9 Q. Public", "Jr."],
     "address": ["12 Main Street", "", "Springfield 12345"],
     "payment": ["Cash", "by mail", ""]},
    {"name": ["", "Ann Other"],
     "address": ["PO Box 7", "Riverside", "Ohio"],
     "payment": ["Check", "", "monthly"]},
]


def scramble_constant(header):
    with open(header) as f:
        found = re.search(r"ScrambleConstant\s*=\s*(0x[0-9A-Fa-f]+|\d+)\s*;", f.read())
    check(found is not None, f"no ScrambleConstant in {header}")
    return int(found.group(1), 0)


class Reader:
    """The three files, read from the format rules alone."""

    def __init__(self, constant):
        self.constant = constant

    def scramble(self, data):
        return bytes((self.constant - b) & 0xFF for b in data)

    def field(self, clear, width):
        return self.scramble(clear.ljust(width, b" ")[:width])

    def record(self, name, address, payment):
        return b"".join(self.field(text, width)
                        for text, width in zip((name, address, payment), FIELD_WIDTHS))

    def records(self, data):
        check_equal(len(data), POSITIONS * RECORD_LENGTH, "the length of TAVCALC.DDF")
        return [data[i * RECORD_LENGTH:(i + 1) * RECORD_LENGTH] for i in range(POSITIONS)]

    def fields(self, record):
        """A stored record's three clear texts, padding and all."""
        out, at = [], 0
        for width in FIELD_WIDTHS:
            out.append(self.scramble(record[at:at + width]))
            at += width
        return out

    def kept_group(self, record):
        """The four stored lines that log a record leaving position #1."""
        stored = []
        at = 0
        for prefix, width in zip(KEPT_PREFIXES, FIELD_WIDTHS):
            stored.append(self.scramble(prefix) + record[at:at + width] + CRLF)
            at += width
        stored.append(self.scramble(b"-") + CRLF)
        return b"".join(stored)


def group_text(lines):
    """A group's clear text as the entry window passes it on: each line and CR LF."""
    return b"".join(line.encode("cp1252") + CRLF for line in lines)


def shown_text(clear):
    return clear.decode("cp1252")


def list_rows(menu):
    """Each row's name, address and payment as the list window's labels show them."""
    labels = find_all(menu, role=pyatspi.ROLE_LABEL)
    names = [label.name for label in labels]
    rows = []
    for n in range(1, POSITIONS + 1):
        at = names.index(f"#{n}")
        rows.append(tuple(names[at + 1:at + 4]))
    return rows


def open_entry(program):
    """The entry window, with the focus on its first name line."""
    menu = program.window(LIST_WINDOW)
    click(find_one(menu, "the entry button", role=pyatspi.ROLE_PUSH_BUTTON,
                   name="I want to be a Distributer"))
    entry = program.window(ENTRY_WINDOW)
    first = find_one(entry, "the first name line", role=pyatspi.ROLE_TEXT, name="Full name, line 1")
    wait_for(lambda: has_state(first, pyatspi.STATE_FOCUSED), "the focus on the first line")
    focus_window(ENTRY_WINDOW)
    return entry, first


def refused_letter_keeps_the_rest(program):
    """Omega is not in the list's character set: it is left out with a
    hint that takes no keys, and the rest of the name goes in."""
    _, first = open_entry(program)
    type_text("\u03a9mega \u20acuro")
    wait_equal(lambda: first.queryText().getText(0, -1), "mega \u20acuro", "name line 1")
    check(has_state(first, pyatspi.STATE_FOCUSED), "name line 1 lost the focus")
    focus_window(ENTRY_WINDOW)
    keys("alt+c")
    program.wait_gone(ENTRY_WINDOW)


def enter(program, person):
    entry, _ = open_entry(program)
    groups = [person["name"], person["address"], person["payment"]]
    for g, lines in enumerate(groups):
        for i, line in enumerate(lines):
            if line:
                type_text(line)
            if i + 1 < len(lines):
                keys("Return")  # the next line of the group
        if g + 1 < len(groups):
            keys("Tab")
    # What was typed is what the boxes hold.
    boxes = [s for s in find_all(entry, role=pyatspi.ROLE_TEXT)]
    typed = [line for lines in groups for line in lines]
    check_equal([b.queryText().getText(0, -1) for b in boxes], typed, "the entry boxes")

    keys("alt+g")  # "A&GREE"
    program.window("Inserting New Distributer")
    focus_window("Inserting New Distributer")
    keys("alt+y")
    program.window("Successful")
    focus_window("Successful")
    keys("Return")
    program.window("*  *  Useful Instructions  *  *")
    focus_window("*  *  Useful Instructions  *  *")
    keys("Return")
    program.wait_gone(ENTRY_WINDOW)
    return tuple(group_text(lines) for lines in groups)


def copy_number_text(when, random_part):
    """The format rule: the year in the default number form (a leading blank),
    then month, day, hour, minute, second and the random part, each negated,
    a 0 written as "0"."""
    def negated(v):
        return "0" if v == 0 else str(-v)
    parts = [when.month, when.day, when.hour, when.minute, when.second, random_part]
    return (" " + str(when.year) + "".join(negated(v) for v in parts)).encode() + CRLF


def check_copy_number(data, before, after):
    # A component of 0 runs into its neighbour ("-5" "0" reads "-50"), so
    # the line is matched against every text the entry's time could give.
    seconds = int((after - before).total_seconds()) + 4
    candidates = {copy_number_text(before + datetime.timedelta(seconds=s - 2), r)
                  for s in range(seconds + 1) for r in range(100)}
    check(data in candidates,
          f"TAVCALC.NMR {data!r} is not a copy number of the entry's time ({before} to {after})")


def test(session):
    reader = Reader(scramble_constant(session.options.dist_record_header))
    shipped = reader.records(session.read_file("TAVCALC.DDF"))

    program = session.start_program()
    program.past_about()
    menu = open_list_window(program)
    check_equal(list_rows(menu), [tuple(shown_text(f) for f in reader.fields(r)) for r in shipped],
                "the list window before the entry")

    refused_letter_keeps_the_rest(program)

    expected = list(shipped)
    kept = b""
    for person in PEOPLE:
        before = datetime.datetime.now().replace(microsecond=0)
        texts = enter(program, person)
        after = datetime.datetime.now()

        # #1 leaves for the kept file, the others move up, the new one is #10.
        kept += reader.kept_group(expected[0])
        expected = expected[1:] + [reader.record(*texts)]
        records = reader.records(session.read_file("TAVCALC.DDF"))
        for n, (got, want) in enumerate(zip(records, expected), start=1):
            check(got == want, f"TAVCALC.DDF record {n}: {reader.fields(got)!r}, "
                  f"expected {reader.fields(want)!r}")
        check_equal(session.read_file("TAVCALC.KDF"), kept, "TAVCALC.KDF")
        check_copy_number(session.read_file("TAVCALC.NMR"), before, after)

        # The list window shows the new list at once.
        menu = program.window(LIST_WINDOW)
        want_rows = [tuple(shown_text(f) for f in reader.fields(r)) for r in expected]
        wait_for(lambda: list_rows(menu) == want_rows, "the new list in the list window")
        check_equal(list_rows(menu)[9][0].split("\r\n")[:2], person["name"], "the name at #10")

    # The kept file, read line by line in clear: two groups of four lines.
    lines = session.read_file("TAVCALC.KDF").split(CRLF)
    check_equal(len(lines), 9, "the kept file's lines")
    clear = [reader.scramble(line) for line in lines[:-1]]
    check_equal([line[:6] for line in clear[0::4]], [b"Name: "] * 2, "the kept name lines")
    check_equal([len(line) for line in clear], [66, 105, 55, 1] * 2, "the kept lines' lengths")
    check_equal(clear[4][6:], reader.scramble(shipped[1][:60]), "the second kept name")


if __name__ == "__main__":
    main(test, extra_options=[("--dist-record-header", "distributors/dist_record.h of the source")])
