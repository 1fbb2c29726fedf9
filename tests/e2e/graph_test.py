# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""A plot on a real X server: "&GRAPH", x typed, Enter opens "Tav Calc
Graph", a mouse click on "&START" draws, and a screenshot of the drawing area
Gr holds the curve y = x along its diagonal, in the curve's own colour, and
nowhere else.

    /usr/bin/python3 graph_test.py --program PATH --list-file PATH
"""

from tavcalc_e2e import (CALCULATOR, GRAPH, check, check_equal, click, extents_of, find_one,
                         focus_window, has_state, keys, main, pyatspi, screenshot, text_of,
                         wait_equal, wait_for)

CURVE = (1, 0, 0)  # the colour of the sampled points
AXES = (0, 0, 0)
# The design's ranges: x from -15 to 15, y from -10 to 10, y upwards.
LEFT, WIDTH, TOP, HEIGHT = -15.0, 30.0, 10.0, -20.0


def inside_of_gr(graph):
    gr = find_one(graph, "Gr", role=pyatspi.ROLE_IMAGE, name="Graph")
    x, y, width, height = extents_of(gr)
    return x + 1, y + 1, width - 2, height - 2  # inside the one-pixel border


def to_user(px, py, width, height):
    return (LEFT + (px + 0.5) * WIDTH / width, TOP + (py + 0.5) * HEIGHT / height)


def to_pixel(ux, uy, width, height):
    return int((ux - LEFT) / WIDTH * width), int((uy - TOP) / HEIGHT * height)


def pixels(rows, colour):
    return [(px, py) for py, row in enumerate(rows) for px, rgb in enumerate(row) if rgb == colour]


def test(session):
    program = session.start_program()
    calculator = program.past_about()
    click(find_one(calculator, "&GRAPH", role=pyatspi.ROLE_PUSH_BUTTON, name="graph mode"))
    expr = find_one(calculator, "the expression", role=pyatspi.ROLE_TEXT, name="Expression")
    x_key = find_one(calculator, "the x key", role=pyatspi.ROLE_PUSH_BUTTON, name="x")
    wait_for(lambda: has_state(x_key, pyatspi.STATE_ENABLED), "the x key in graph mode")
    focus_window(CALCULATOR)
    keys("x")
    wait_equal(lambda: text_of(expr), "x", "the expression")
    keys("Return")
    graph = program.window(GRAPH)

    x, y, width, height = inside_of_gr(graph)
    check_equal((width, height), (499, 307), "the inside of Gr in pixels")
    before = screenshot(x, y, width, height)
    check(pixels(before, AXES), "no axes in Gr before the plot")
    check(not pixels(before, CURVE), "curve pixels in Gr before \"&START\"")

    click(find_one(graph, "&START", role=pyatspi.ROLE_PUSH_BUTTON, name="START"))
    rows = wait_for(lambda: (lambda r: r if len(pixels(r, CURVE)) > 100 else None)(
        screenshot(x, y, width, height)), "the curve in a screenshot of Gr")
    curve = pixels(rows, CURVE)
    print(f"{len(curve)} curve pixels", flush=True)

    # Every curve pixel lies on y = x (within a pixel's rounding)...
    for px, py in curve:
        ux, uy = to_user(px, py, width, height)
        check(abs(uy - ux) < 0.25, f"a curve pixel off the diagonal at {px},{py} (x {ux:.2f}, y {uy:.2f})")
    # ...and the diagonal is drawn from the bottom edge (x = -10) to the top (x = 10).
    drawn = set(curve)
    for ux in range(-9, 10):
        px, py = to_pixel(ux, ux, width, height)
        check(any((px + dx, py + dy) in drawn for dx in range(-2, 3) for dy in range(-2, 3)),
              f"no curve near x = y = {ux} (pixel {px},{py})")
    # The axes are drawn too: the x axis row and the y axis column are black.
    axis_x, axis_y = to_pixel(0, 0, width, height)
    check(sum(1 for row in rows if row[axis_x] == AXES) > height // 2, "no y axis")
    check(sum(1 for rgb in rows[axis_y] if rgb == AXES) > width // 2, "no x axis")


if __name__ == "__main__":
    main(test)
