"""The real program's start on a real X server: the about window comes first,
the calculator window only once it is closed; a second start shows its
refusal box and ends with status 0 when the box is answered, and the first
start keeps its expression and display, read through the accessibility tree.

    /usr/bin/python3 start_up_test.py --program PATH --list-file PATH
"""

from tavcalc_e2e import (caret_of, check, check_equal, find_one, focus_window, keys, main,
                         print_tree, pyatspi, text_of, wait_equal, walk, x_window)

ABOUT = "About  Tav Calculator"
CALCULATOR = "T a v  Calculator"
REFUSAL = " The Tav Calculator is already turned ON ! "


def test(session):
    first = session.start_program()

    about = first.window(ABOUT)
    x_window(ABOUT)  # mapped on the X server, not only in the tree
    check(first.window_now(CALCULATOR) is None, "the calculator window is up before the about window closed")
    focus_window(ABOUT)
    keys("alt+o")
    calculator = first.window(CALCULATOR)
    first.wait_gone(ABOUT)
    check(about.name == ABOUT, "the about window left the tree instead of being hidden")

    expr = find_one(calculator, "the expression", role=pyatspi.ROLE_TEXT, name="Expression")
    answer = find_one(calculator, "the answer", role=pyatspi.ROLE_LABEL, name="0.")
    focus_window(CALCULATOR)
    keys("7", "KP_Multiply", "6", "Return", "Left")
    wait_equal(lambda: answer.name, " 42.", "the display")
    wait_equal(lambda: caret_of(expr), 4, "the caret after Left")
    before = (text_of(expr), caret_of(expr), answer.name)
    check_equal(before, ("7 * 6", 4, " 42."), "the first start's state")

    # The second start: its own box, then it ends; the first one goes on.
    second = session.start_program()
    box = second.window("Tav Calc")
    seen = walk(box)
    print_tree(seen, "the refusal box of the second start")
    check([s.name for s in seen if s.role == pyatspi.ROLE_LABEL and "showing" in s.states]
          == [REFUSAL],
          "the refusal box does not say " + repr(REFUSAL))
    check(box.getRole() == pyatspi.ROLE_ALERT, "the refusal box is not an alert")
    check(first.window_now(CALCULATOR) is not None, "the first start's window went away")
    focus_window("Tav Calc")
    keys("Return")
    check_equal(second.wait_end(), 0, "the refused start's exit status")

    check(first.running(), "the refused start ended the first one")
    check_equal((text_of(expr), caret_of(expr), answer.name), before,
                "the first start's expression, caret and display after the refused start")
    check(first.window_now(CALCULATOR) is not None, "the first start lost its window")
    # And it still takes keys.
    focus_window(CALCULATOR)
    keys("ctrl+c", "9", "Return")
    wait_equal(lambda: answer.name, " 9.", "the first start's display")


if __name__ == "__main__":
    main(test)
