"""File > "E&xit" ends the real program at once with status 0: right after
the start, and with the graph window left hidden behind "&Edit". Keys reach the menu as real X key events.

    /usr/bin/python3 exit_test.py --program PATH --list-file PATH
"""

from tavcalc_e2e import (check_equal, find_one, focus_window, keys, main, pyatspi,
                         wait_for)

CALCULATOR = "T a v  Calculator"
GRAPH = "Tav Calc Graph"


def nothing(program):
    pass


def hide_the_graph_window(program):
    focus_window(CALCULATOR)
    keys("alt+g", "x", "Return")
    program.window(GRAPH)
    focus_window(GRAPH)
    keys("alt+e")  # "&Edit" hides it
    program.wait_gone(GRAPH)


CASES = [("right after the start", nothing),
         ("with the graph window hidden", hide_the_graph_window)]


def test(session):
    for name, before in CASES:
        print(f"case: {name}", flush=True)
        program = session.start_program()
        program.window("About  Tav Calculator")
        focus_window("About  Tav Calculator")
        keys("Return")
        calculator = program.window(CALCULATOR)
        before(program)
        focus_window(CALCULATOR)
        keys("alt+f")
        file_menu = find_one(calculator, "the File menu", role=pyatspi.ROLE_MENU_ITEM, name="File")
        exit_item = find_one(file_menu, "Exit", role=pyatspi.ROLE_MENU_ITEM, name="Exit")
        wait_for(lambda: exit_item.getState().contains(pyatspi.STATE_SHOWING), "the File menu open")
        keys("x")
        check_equal(program.wait_end(), 0, f"{name}: the exit status")


if __name__ == "__main__":
    main(test)
