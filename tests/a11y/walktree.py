#!/usr/bin/python3
"""Walks a program's tree on the accessibility bus as a screen reader does.

Waits until the program named on the command line shows its main window,
then lists every control a user can reach (focusable and showing) that has
no name: a screen reader has nothing to say for it. With --follow-robot it
also presses keys that enter and run a short program and checks that the 3D
view's name follows the robot; with --follow-selection (the editor, opened on
a mat with one stone wall) it chooses the mat, selects the wall with Tab in the
view and moves it with an arrow, and checks that the view's name says so.
"""
import argparse
import subprocess
import sys
import time

import pyatspi


def find_app(pid, timeout):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                mine = app is not None and app.get_process_id() == pid
            except Exception:
                mine = False
            if mine:
                frames = [f for f in children(app) if f.getRole() == pyatspi.ROLE_FRAME]
                if frames and any(f.childCount > 0 for f in frames):
                    return app
        time.sleep(0.2)
    return None


def children(node):
    out = []
    try:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                out.append(child)
    except Exception:
        pass
    return out


def walk(node, path, found):
    try:
        states = node.getState()
        role = node.getRoleName()
        name = node.name or ""
    except Exception:
        return
    here = path + ["%s '%s'" % (role, name)]
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    found.append((node, here, states))
    for child in children(node):
        walk(child, here, found)


def unnamed_controls(app):
    found = []
    for frame in children(app):
        walk(frame, [], found)
    bad = []
    for node, path, states in found:
        if states.contains(pyatspi.STATE_FOCUSABLE) and not (node.name or "").strip():
            bad.append(" > ".join(path))
    return bad, found


def view_of(app):
    _, found = unnamed_controls(app)
    for node, _path, _states in found:
        try:
            if node.name.startswith("Kivo is on square"):
                return node
        except Exception:
            pass
    return None


def is_open_dialog(node):
    try:
        return node.getRole() == pyatspi.ROLE_DIALOG and node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        # Gone while we looked.
        return False


def wait_for(condition, timeout):
    end = time.time() + timeout
    while time.time() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return condition()


def press(window_name, *keys):
    if window_name:
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", window_name,
                        "windowfocus", "--sync"], check=False, timeout=20,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), check=True, timeout=20)


def press_button(app, name):
    """Presses a showing button by its accessible action, as a reader does."""
    for node, _path, _states in unnamed_controls(app)[1]:
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name:
            action = node.queryAction()
            for i in range(action.nActions):
                if action.getName(i) in ("Press", "press", "click"):
                    action.doAction(i)
                    return True
    return False


def answer_start_dialog(app, button):
    press_button(app, button)
    if not wait_for(lambda: not any(is_open_dialog(f) for f in children(app)), 20):
        print("the dialog at the start did not close")
        return False
    return True


def follow_robot(app):
    view = wait_for(lambda: view_of(app), 30)
    if view is None:
        print("no element named 'Kivo is on square ...' (the 3D view)")
        return False
    before = view.name
    print("view before the run: %s | %s" % (before, view.description))
    # The program greets with "What's new": a screen reader user presses its
    # OK button through the reader.
    if not answer_start_dialog(app, "OK"):
        return False
    # The keypad's 8 adds a forward step, its Enter runs the program.
    press("Kivo 1", "KP_8", "KP_Enter")
    after = wait_for(lambda: view.name if view.name != before and "square" in view.name
                     and not view.name.endswith("moving") else None, 60)
    print("view after the run: %s | %s" % (view.name, view.description))
    if not after:
        print("the view's name did not follow the robot")
        return False
    return True


def first(app, test):
    for node, _path, _states in unnamed_controls(app)[1]:
        try:
            if test(node):
                return node
        except Exception:
            pass
    return None


def focused(app):
    node = first(app, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED))
    return "%s '%s'" % (node.getRoleName(), node.name) if node is not None else "nothing"


def name_becomes(node, test, timeout=20):
    return wait_for(lambda: node.name if test(node.name or "") else None, timeout)


def follow_selection(app):
    view = wait_for(lambda: first(app, lambda n: n.getRole() == pyatspi.ROLE_CANVAS), 30)
    mats = wait_for(lambda: first(app, lambda n: n.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX)
                                  and n.name == "Mats"), 30)
    if view is None or mats is None:
        print("no 3D view (canvas) or no list named 'Mats'")
        return False
    print("view at the start: %s" % view.name)
    # With no mat of the teacher's own the editor offers a new one: not now.
    if not answer_start_dialog(app, "No"):
        return False
    # The mat opens on show. F6 goes from panel to panel until the view has
    # the focus.
    if "Garden. " not in (view.name or ""):
        print("the view's name does not say the mat")
        return False
    for _ in range(6):
        if view.getState().contains(pyatspi.STATE_FOCUSED):
            break
        press("Kivo mat editor", "F6")
        time.sleep(0.3)
        print("F6: the focus is on %s" % focused(app))
    if not view.getState().contains(pyatspi.STATE_FOCUSED):
        print("F6 did not reach the view")
        return False
    # In the view Tab selects the wall and an arrow moves it a square.
    press("Kivo mat editor", "Tab")
    said = name_becomes(view, lambda n: "Stone wall on square" in n)
    print("view after Tab: %s" % view.name)
    if not said:
        print("the view's name did not follow the selection")
        return False
    press("Kivo mat editor", "Right")
    moved = name_becomes(view, lambda n: "Stone wall on square" in n and n != said)
    print("view after Right: %s" % view.name)
    if not moved:
        print("the view's name did not follow the moved object")
        return False
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("app")
    parser.add_argument("pid", type=int)
    parser.add_argument("--follow-robot", action="store_true")
    parser.add_argument("--follow-selection", action="store_true")
    args = parser.parse_args()
    app = find_app(args.pid, 60)
    if app is None:
        print("%s did not appear on the accessibility bus" % args.app)
        return 1
    # The window fills in its panels after it shows: wait until the tree
    # stops growing.
    last = -1
    for _ in range(50):
        count = len(unnamed_controls(app)[1])
        if count == last:
            break
        last = count
        time.sleep(0.4)
    bad, found = unnamed_controls(app)
    print("%s: %d elements showing, %d focusable without a name" % (args.app, len(found), len(bad)))
    for line in bad:
        print("  unnamed: " + line)
    ok = not bad
    if args.follow_robot:
        ok = follow_robot(app) and ok
    if args.follow_selection:
        ok = follow_selection(app) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
