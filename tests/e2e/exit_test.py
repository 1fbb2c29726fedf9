# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""File > "E&xit" ends the real program at once with status 0: right after
the start, and with the graph window left hidden behind "&Edit". Keys reach the menu as real X key events.

    /usr/bin/python3 exit_test.py --program PATH --list-file PATH
"""

from tavcalc_e2e import (CALCULATOR, GRAPH, check_equal, exit_through_file_menu, focus_window,
                         keys, main)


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
        calculator = program.past_about()
        before(program)
        check_equal(exit_through_file_menu(program, calculator), 0, f"{name}: the exit status")


if __name__ == "__main__":
    main(test)
