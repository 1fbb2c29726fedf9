# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader finds in the real program, read over the real
accessibility bus (AT-SPI): every key named for what it does, with its
shortcut as description; the display's text after an answer and after an
error, and the notification that announces each; the expression's text and
caret as the token moves go; the indicators' states; and in every window
reached, no focusable control without a name. The trees seen are printed.

    /usr/bin/python3 accessibility_test.py --program PATH --list-file PATH
"""

from tavcalc_e2e import (ABOUT, CALCULATOR, ENTRY_WINDOW, GRAPH, LIST_WINDOW, EventLog, caret_of,
                         check, check_equal, children, click, find_all, find_one, focus_window,
                         has_state, keys, main, open_list_window, print_tree, pyatspi, state_names,
                         text_of, type_text, unnamed_focusable, wait_equal, wait_for, walk)

# Every key of the calculator window: its name, and its shortcut.
KEYS = {
    "about": "Shows the about window",
    "hyperbolic": "Shortcut: Ctrl+H",
    "inverse": "Shortcut: Ctrl+A",
    "sine": "Shortcut: S",
    "cosine": "Shortcut: C",
    "tangent": "Shortcut: T",
    "logarithm": "Shortcut: L",
    "natural logarithm": "Shortcut: N",
    "e": "Shortcut: Ctrl+E",
    "e to the power": "Shortcut: Ctrl+P",
    "x": "Shortcut: X, in graph mode",
    "power": "Shortcut: Shift+6 or Up arrow",
    "square root": "Shortcut: R",
    "factorial": "Shortcut: F",
    "absolute value": "Shortcut: B",
    "integer part": "Shortcut: I",
    "ten to the power": "Shortcut: Ctrl+T",
    "square root of": "Shortcut: Ctrl+R",
    "pi": "Shortcut: P",
    "Avogadro's number": "Shortcut: V",
    "last answer": "Shortcut: Ctrl+N",
    **{digit: f"Shortcut: {digit}" for digit in "0123456789"},
    "point": "Shortcut: keypad point",
    "exponent": "Shortcut: E",
    "plus": "Shortcut: keypad plus",
    "minus": "Shortcut: keypad minus",
    "times": "Shortcut: Shift+8 or keypad multiply",
    "divided by": "Shortcut: slash or keypad divide",
    "open parenthesis": "Shortcut: Shift+9",
    "close parenthesis": "Shortcut: Shift+0",
    "equals": "Shortcut: Enter or equals, in calculation mode",
    "graph screen": "Shortcut: Alt+G, G or Enter",
    "clear": "Shortcut: Ctrl+C",
    "delete token": "Shortcut: Delete",
    "left": "Shortcut: Left arrow",
    "right": "Shortcut: Right arrow",
    "degrees": "Shortcut: Alt+D",
    "radians": "Shortcut: Alt+R",
    "calculation mode": "Shortcut: Alt+C",
    "graph mode": "Shortcut: Alt+G, in calculation mode",
}

# What each key that enters text puts into the expression, clicked in this
# order from an empty expression (a key named for another's job shows here).
INSERTING_KEYS = [
    ("last answer", " 0"), ("7", "7"), ("8", "8"), ("9", "9"), ("4", "4"), ("5", "5"),
    ("6", "6"), ("1", "1"), ("2", "2"), ("3", "3"), ("0", "0"), ("point", "."),
    ("exponent", " E"), ("plus", " + "), ("minus", " - "), ("times", " * "),
    ("divided by", " / "), ("open parenthesis", "("), ("close parenthesis", ")"),
    ("sine", "sin "), ("cosine", "cos "), ("tangent", "tan "), ("logarithm", "log "),
    ("natural logarithm", "ln "), ("e", "e"), ("e to the power", "e^"), ("power", "^"),
    ("square root", "\u221a "), ("factorial", "!"), ("absolute value", "abs "),
    ("integer part", "int "), ("ten to the power", "10^"), ("square root of", "\u221a("),
    ("pi", "\u03c0"), ("Avogadro's number", "6.022 E23"),
]

INDICATORS = ["Degrees", "Radians", "Calculation mode", "Graph mode", "Inverse", "Hyperbolic"]


def check_window(window, title):
    """Prints a window's tree and checks that a screen reader can name every
    control that takes the focus, and that no caption keeps its "&"."""
    seen = walk(window)
    print_tree(seen, title)
    check(window.name.strip(), f"{title} has no name")
    unnamed = unnamed_focusable(seen)
    check(not unnamed, f"{title}: focusable controls without a name: "
          + ", ".join(s.line().strip() for s in unnamed))
    for s in seen:
        if s.role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_MENU_ITEM):
            check("&" not in s.name, f"{title}: {s.name!r} keeps its access key mark")
    return seen


def find_indicators(calculator):
    found = {}
    for meaning in INDICATORS:
        nodes = find_all(calculator, role=pyatspi.ROLE_LABEL,
                         predicate=lambda n, m=meaning: n.name.startswith(m + ": "))
        check(len(nodes) == 1, f"{len(nodes)} indicators for {meaning!r}")
        found[meaning] = nodes[0]
    return found


def indicator_states(indicators):
    """Each indicator's on/off as its checked state, checking that its name
    says the same and that it is on the screen either way."""
    states = {}
    for meaning, node in indicators.items():
        on = has_state(node, pyatspi.STATE_CHECKED)
        check_equal(node.name, f"{meaning}: {'on' if on else 'off'}", "indicator name")
        check(has_state(node, pyatspi.STATE_SHOWING),
              f"the indicator {node.name!r} is not on the screen for a screen reader")
        states[meaning] = on
    return states


def wait_indicators(indicators, expected, what):
    def probe():
        states = indicator_states(indicators)
        return all(states[m] == on for m, on in expected.items())
    wait_for(probe, what)


def test(session):
    program = session.start_program()

    about = program.window(ABOUT)
    check_window(about, "the about window")
    check(program.window_now(CALCULATOR) is None, "the calculator window came before the about window")
    click(find_one(about, "the Ok button", role=pyatspi.ROLE_PUSH_BUTTON, name="Ok"))
    calculator = program.window(CALCULATOR)
    program.wait_gone(ABOUT)

    # The keys: a name for what each does, its shortcut as description.
    seen = check_window(calculator, "the calculator window")
    buttons, described = {}, {}
    for s in seen:
        if s.role == pyatspi.ROLE_PUSH_BUTTON:
            check(s.name not in buttons, f"two keys are named {s.name!r}")
            buttons[s.name], described[s.name] = s.node, s.description
    check_equal(described, KEYS, "the keys' names and descriptions")
    indicators = find_indicators(calculator)

    display = find_one(calculator, "the display", role=pyatspi.ROLE_STATUS_BAR, name="Display")
    answer = find_one(display, "the answer", role=pyatspi.ROLE_LABEL, name="0.")
    check_equal(answer.description, "Answer", "the answer's description")
    expr = find_one(calculator, "the expression", role=pyatspi.ROLE_TEXT, name="Expression")
    check_equal((text_of(expr), caret_of(expr)), ("", 0), "the expression at start")
    announcer = find_one(display, "the announcer", role=pyatspi.ROLE_NOTIFICATION)
    # Orca drops the events of an object with an empty state set.
    check("enabled" in state_names(announcer), "the announcer has no states")

    # Each key that enters text, clicked with the mouse, enters its own text.
    expected = ""
    for name, inserted in INSERTING_KEYS:
        click(buttons[name])
        expected += inserted
        wait_equal(lambda: text_of(expr), expected, f"the expression after the key {name!r}")
    check_equal(caret_of(expr), len(expected), "the caret after the keys")

    # The indicators, before and after the mode keys and the modifiers.
    check_equal(indicator_states(indicators),
                {"Degrees": True, "Radians": False, "Calculation mode": True,
                 "Graph mode": False, "Inverse": False, "Hyperbolic": False},
                "the indicators at start")
    focus_window(CALCULATOR)
    showing = EventLog("object:state-changed:showing")
    keys("alt+r")
    wait_indicators(indicators, {"Degrees": False, "Radians": True}, "radians after \"&Rad\"")
    # A screen reader that keeps states from events is told that DEG, hidden
    # on the screen, stays there for it.
    showing.wait("the showing events of DEG",
                 lambda kind, role, name, shown: name == "Degrees: off" and shown == 1)
    check_equal([e[3] for e in showing.events if e[2] == "Degrees: off"][-1], 1,
                "the last showing event of DEG")
    showing.close()
    click(buttons["inverse"])
    wait_indicators(indicators, {"Inverse": True, "Hyperbolic": False}, "ARC after \"arc\"")
    click(buttons["hyperbolic"])
    wait_indicators(indicators, {"Inverse": False, "Hyperbolic": True}, "HYP after \"hyp\"")
    focus_window(CALCULATOR)
    keys("alt+g")
    wait_indicators(indicators, {"Calculation mode": False, "Graph mode": True},
                    "graph mode after \"&GRAPH\"")
    check_equal(indicator_states(indicators),
                {"Degrees": False, "Radians": True, "Calculation mode": False,
                 "Graph mode": True, "Inverse": False, "Hyperbolic": True},
                "the indicators after \"&Rad\", \"arc\", \"hyp\" and \"&GRAPH\"")

    # The graph window.
    keys("x", "Return")
    graph = program.window(GRAPH)
    check_window(graph, "the graph window")
    for name in ("X range from", "X range to", "Y range from", "Y range to"):
        find_one(graph, name, role=pyatspi.ROLE_TEXT, name=name)
    find_one(graph, "the graph", role=pyatspi.ROLE_IMAGE, name="Graph")
    focus_window(GRAPH)
    keys("alt+e")
    program.wait_gone(GRAPH)

    # The display: the answer and its announcement, the caret as tokens move.
    focus_window(CALCULATOR)
    keys("alt+c")
    wait_indicators(indicators, {"Calculation mode": True, "Graph mode": False},
                    "calculation mode after \"&CALC\"")
    announcements = EventLog("object:state-changed:showing")
    keys("2", "KP_Add", "3", "Return")
    wait_equal(lambda: answer.name, " 5.", "the display after 2 + 3")
    announcements.wait("the announcement of 5.",
                       lambda kind, role, name, shown: role == pyatspi.ROLE_NOTIFICATION
                       and name == "5." and shown == 1)
    check_equal((text_of(expr), caret_of(expr)), ("2 + 3", 5), "the expression after Enter")
    for key, caret in (("Left", 4), ("Left", 1), ("Left", 0), ("Right", 1), ("Right", 4),
                       ("Right", 5)):
        keys(key)
        wait_equal(lambda: caret_of(expr), caret, f"the caret after {key}")

    announcements.clear()
    keys("ctrl+c", "2", "KP_Add", "shift+0", "Left", "Left")
    wait_equal(lambda: (text_of(expr), caret_of(expr)), ("2 + )", 1), "the expression and caret")
    keys("Return")
    wait_equal(lambda: answer.name, "Missing a Factor or Term ", "the display after 2 + )")
    announcements.wait("the announcement of the error",
                       lambda kind, role, name, shown: role == pyatspi.ROLE_NOTIFICATION
                       and name == "Missing a Factor or Term" and shown == 1)
    check_equal(caret_of(expr), 5, "the caret after the error")
    announcements.close()

    # The examples window.
    keys("alt+h")
    type_text("e")
    examples = program.window("Examples")
    check_window(examples, "the examples window")
    focus_window("Examples")
    keys("alt+c")
    program.wait_gone("Examples")

    # The scheme's windows.
    menu = open_list_window(
        program, on_welcome=lambda welcome: check_window(welcome, "the scheme's welcome window"))
    check_window(menu, "the list window")

    click(find_one(menu, "how", role=pyatspi.ROLE_PUSH_BUTTON, name="How to Make MONEY ?"))
    how_title = '" How to Make Money with This Program ? "'
    how = program.window(how_title)
    check_window(how, "the explanation window")
    click(find_one(how, "example", role=pyatspi.ROLE_PUSH_BUTTON, name="Example of Profits"))
    profit_title = '" Disributer\'s Profits Example "'
    profit = program.window(profit_title)
    check_window(profit, "the example window")
    click(find_one(profit, "Ok", role=pyatspi.ROLE_PUSH_BUTTON, name="Ok"))
    program.wait_gone(profit_title)
    click(find_one(how, "Ok", role=pyatspi.ROLE_PUSH_BUTTON, name="Ok"))
    program.wait_gone(how_title)

    click(find_one(menu, "want", role=pyatspi.ROLE_PUSH_BUTTON, name="I want to be a Distributer"))
    entry = program.window(ENTRY_WINDOW)
    check_window(entry, "the entry window")
    focus_window(ENTRY_WINDOW)
    keys("alt+g")
    refused = program.window("Entering a New Distributer")
    check_window(refused, "the message of the entry window")
    check(has_state(refused, pyatspi.STATE_SHOWING) and refused.getRole() == pyatspi.ROLE_ALERT,
          "the message box is not an alert")
    keys("Return")
    program.wait_gone("Entering a New Distributer")
    focus_window(ENTRY_WINDOW)
    keys("alt+c")
    program.wait_gone(ENTRY_WINDOW)

    # The maintenance window, by its hidden sequence; it has no close button,
    # and without a window manager no close box either: the test ends there.
    focus_window(LIST_WINDOW)
    type_text("#\u00e9")
    maintenance = wait_for(
        lambda: [w for w in children(program.app())
                 if has_state(w, pyatspi.STATE_SHOWING) and w.name not in
                 (CALCULATOR, LIST_WINDOW)], "the maintenance window")[0]
    check_window(maintenance, "the maintenance window")
    find_one(maintenance, "the kept list", role=pyatspi.ROLE_LIST, name="Kept distributers")


if __name__ == "__main__":
    main(test)
