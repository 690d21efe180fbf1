#!/usr/bin/python3
"""What a screen reader gets from the running editor, read over the accessibility bus.

usage: atspi.py COMMAND [ARG...]   (with the editor's D-Bus session; lib.sh starts one)
  With several editors running, ATSPI_PID names the process whose window is read.
  objects                  role, name and text of every object, tab-separated, a line each
  find ROLE NAME           x y width height of the first object with that role and name
  cell ROW COL             the map cell's name, then its centre: NAME|x y
  reading ROW COL          what the map cell is read as: NAME|DESCRIPTION|ROW HEADER|COLUMN
                           HEADER (the names of its hidden row's and column's headers)
  cell-states ROW COL      the map cell's states, one per line
  window                   role|name of the editor's window
  alert                    the message box's x y width height, then its message's (the
                           first label with words), then the message's lines
  focused                  role|name of each object that says it has the keyboard focus
  states ROLE NAME         the object's states, one per line
  watch                    prints each name change as role|name, each description change as
                           role|name|description|DESCRIPTION and each state change as
                           role|name|state|0-or-1, from "ready" on, until killed
"""

import os
import sys

import pyatspi


def app():
    pid = os.environ.get("ATSPI_PID")
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is None or candidate.name != "orvanta":
            continue
        if pid is None or candidate.get_process_id() == int(pid):
            return candidate
    sys.exit("atspi.py: the editor is not on the accessibility bus")


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def walk(node):
    yield node
    # A table's cells are read through its table interface, not walked one by one.
    if node.getRole() == pyatspi.ROLE_TABLE:
        return
    for child in node:
        if child is not None:
            yield from walk(child)


def find(role, name):
    for node in walk(app()):
        if node.getRoleName() == role and node.name == name:
            return node
    sys.exit(f"atspi.py: no {role} named {name!r}")


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def map_table():
    for node in walk(app()):
        if node.getRole() == pyatspi.ROLE_TABLE:
            return node.queryTable()
    sys.exit("atspi.py: no table on the window")


def cell(row, col):
    found = map_table().getAccessibleAt(row, col)
    x, y, width, height = extents(found)
    return f"{found.name}|{x + width // 2} {y + height // 2}"


def reading(row, col):
    table = map_table()
    found = table.getAccessibleAt(row, col)
    headers = table.getRowHeader(row).name, table.getColumnHeader(col).name
    return "|".join((found.name, found.description, *headers))


def states(node):
    for state in node.getState().getStates():
        yield pyatspi.stateToString(state)


def alert():
    for node in walk(app()):
        if node.getRole() == pyatspi.ROLE_ALERT:
            label = next(child for child in walk(node)
                         if child.getRole() == pyatspi.ROLE_LABEL and child.name)
            return f"{' '.join(map(str, extents(node)))}\n" \
                   f"{' '.join(map(str, extents(label)))}\n{label.name}"
    sys.exit("atspi.py: no message box")


def focused():
    for node in walk(app()):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            yield f"{node.getRoleName()}|{node.name}"


def watch():
    def name_changed(event):
        # The bridge sends no value with the change: the name is read back at once.
        print(f"{event.source.getRoleName()}|{event.source.name}", flush=True)

    def description_changed(event):
        source = event.source
        print(f"{source.getRoleName()}|{source.name}|description|{source.description}",
              flush=True)

    def state_changed(event):
        state = event.type.split(":")[-1]
        print(f"{event.source.getRoleName()}|{event.source.name}|{state}|{event.detail1}",
              flush=True)

    pyatspi.Registry.registerEventListener(name_changed, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(description_changed,
                                           "object:property-change:accessible-description")
    pyatspi.Registry.registerEventListener(state_changed, "object:state-changed")
    print("ready", flush=True)
    pyatspi.Registry.start()


def main(command, *args):
    if command == "objects":
        for node in walk(app()):
            print(node.getRoleName(), node.name, text_of(node), sep="\t")
    elif command == "find":
        print(*extents(find(*args)))
    elif command == "cell":
        print(cell(int(args[0]), int(args[1])))
    elif command == "reading":
        print(reading(int(args[0]), int(args[1])))
    elif command == "cell-states":
        print(*states(map_table().getAccessibleAt(int(args[0]), int(args[1]))), sep="\n")
    elif command == "window":
        window = app()[0]
        print(f"{window.getRoleName()}|{window.name}")
    elif command == "alert":
        print(alert())
    elif command == "focused":
        print(*focused(), sep="\n")
    elif command == "states":
        print(*states(find(*args)), sep="\n")
    elif command == "watch":
        watch()
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(*sys.argv[1:])
