"""Prints what a screen reader sees of one program's windows: one line per object,
role, name and text (for objects with a text), separated by tabs.
usage: accessible_objects.py PID   (run with the system's python3, which has pyatspi)"""
import sys

import pyatspi


def text_of(accessible):
    try:
        return accessible.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def show(accessible):
    print(accessible.getRoleName(), accessible.name, text_of(accessible), sep="\t")
    for child in accessible:
        if child is not None:
            show(child)


pid = int(sys.argv[1])
for application in pyatspi.Registry.getDesktop(0):
    if application is not None and application.get_process_id() == pid:
        for window in application:
            show(window)
