# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Expressions typed with real X key events into the real program, answers
and errors read through the accessibility tree: the display's text, and the
expression's text and caret from its text interface.

    /usr/bin/python3 keyboard_test.py --program PATH --list-file PATH
"""

from tavcalc_e2e import (CALCULATOR, caret_of, check_equal, find_one, focus_window, keys, main,
                         pyatspi, text_of, wait_equal)

# name, keys, the expression and caret before the last key, the display and
# the caret after it.
CASES = [
    ("plus then Enter", ["2", "KP_Add", "3"], ("2 + 3", 5), "Return", (" 5.", 5)),
    ("missing factor, caret moved away first", ["2", "KP_Add", "shift+0", "Left", "Left"],
     ("2 + )", 1), "Return", ("Missing a Factor or Term ", 5)),
    ("the equals key", ["1", "KP_Divide", "4"], ("1 / 4", 5), "equal", (" .25", 5)),
    ("shifted digits", ["shift+9", "2", "KP_Subtract", "5", "shift+0", "shift+8", "2"],
     ("(2 - 5) * 2", 11), "Return", ("-6.", 11)),
    ("error inside the text", ["n", "0", "KP_Add", "1"], ("ln 0 + 1", 8), "Return",
     ("Non-Positive Under log ", 4)),
]


def test(session):
    program = session.start_program()
    calculator = program.past_about()
    expr = find_one(calculator, "the expression", role=pyatspi.ROLE_TEXT, name="Expression")
    answer = find_one(calculator, "the display", role=pyatspi.ROLE_LABEL, name="0.")
    focus_window(CALCULATOR)

    for name, typed, before, last, after in CASES:
        print(f"case: {name}", flush=True)
        # "&CALC" starts every case afresh: an empty expression and "0.".
        keys("alt+c")
        wait_equal(lambda: (text_of(expr), answer.name), ("", "0."), f"{name}: a fresh start")
        keys(*typed)
        wait_equal(lambda: (text_of(expr), caret_of(expr)), before,
                   f"{name}: the expression and caret")
        keys(last)
        wait_equal(lambda: (answer.name, caret_of(expr)), after,
                   f"{name}: the display and caret after {last}")
        check_equal(text_of(expr), before[0], f"{name}: the expression after {last}")


if __name__ == "__main__":
    main(test)
