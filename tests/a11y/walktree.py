#!/usr/bin/python3
"""Walks a program's tree on the accessibility bus as a screen reader does.

Waits until the program named on the command line shows its main window,
then lists every control a user can reach (focusable and showing) that has
no name: a screen reader has nothing to say for it. With --follow-robot it
also presses keys that enter and run a short program and checks that the 3D
view's name follows the robot; with --follow-selection (the editor, opened on
a mat with one stone wall) it chooses the mat, selects the wall with Tab in the
view and moves it with an arrow, and checks that the view's name says so.
With --dialog "MENU/ENTRY > press NAME > ..." (repeated) it opens a dialog
from its menu entry and further dialogs from controls inside it, each through
the element's accessible action as a reader does, walks every dialog that
opens the same way and closes them all again.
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


def everything(node, depth=0):
    """Every element below node, showing or not (menus are hidden until opened)."""
    out = [node]
    if depth < 16:
        for child in children(node):
            out.extend(everything(child, depth + 1))
    return out


def menu_entry(app, path):
    """The menu item at MENU/ENTRY[/ENTRY] of the program's menu bar."""
    bars = [n for f in children(app) for n in everything(f) if n.getRole() == pyatspi.ROLE_MENU_BAR]
    if not bars:
        return None
    node = bars[0]
    for name in path.split("/"):
        found = None
        # An entry's items are its popup menu's children.
        for child in children(node):
            for item in [child] + (children(child) if child.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU) else []):
                if item.getRole() == pyatspi.ROLE_MENU_ITEM and item.name.replace("&", "") == name:
                    found = item
                    break
            if found:
                break
        if found is None:
            return None
        node = found
    return node


def actionable(root, name):
    """A showing element under root called name that has an action."""
    found = []
    walk(root, [], found)
    # Menus of tool buttons are hidden until opened: their items too.
    items = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM)
    candidates = [n for n, _h, _s in found] + [n for n in everything(root) if n.getRole() in items]
    for node in candidates:
        try:
            if (node.name or "").replace("&", "") == name and node.queryAction().nActions > 0:
                return node
        except NotImplementedError:
            pass
        except Exception:
            pass
    return None


def do_step(app, step):
    """Does one step of a dialog walk: MENU/ENTRY on the menu bar, or
    "press NAME" on the topmost open dialog. Run in a process of its own: the
    call only comes back when a modal dialog it opens has closed."""
    if step.startswith("keys "):
        # Keys to the window that has the focus, as the user types them.
        press(None, *step[len("keys "):].split())
        return 0
    if step.startswith("click "):
        # A control the keyboard cannot reach (a tool bar's button): the
        # pointer presses it where the bus says it is.
        dialogs = showing_dialogs(app)
        node = actionable(dialogs[-1], step[len("click "):]) if dialogs else None
        if node is None:
            print("nothing called '%s' to click" % step[len("click "):])
            return 1
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                        "click", "1"], check=True, timeout=20)
        return 0
    if step.startswith("press "):
        name = step[len("press "):]
        # An open popup menu (a tool button's) first, else the topmost dialog.
        popups = [f for f in children(app) if f.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU,
                                                             pyatspi.ROLE_WINDOW)
                  and f.getState().contains(pyatspi.STATE_SHOWING)]
        dialogs = showing_dialogs(app)
        node = None
        for root in popups + dialogs[-1:]:
            node = actionable(root, name)
            if node is not None:
                break
    else:
        node = menu_entry(app, step)
    if node is None:
        print("nothing to do for '%s'; the program shows %s" % (step, ", ".join("%s '%s' %s" % (f.getRoleName(), f.name, f.childCount) for f in children(app))))
        return 1
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    # A button with a menu opens it by its own action.
    index = next((i for i, n in enumerate(names) if n.replace(" ", "").lower() == "showmenu"), 0)
    try:
        action.doAction(index)
    except Exception:
        # The reply waits for the modal dialog or menu it opened, and may
        # time out while the walk goes on: that is no failure.
        pass
    return 0


def showing_dialogs(app):
    return [f for f in children(app) if is_open_dialog(f)]


def settled(dialog):
    """The dialog's showing elements once its tree stops growing."""
    last = -1
    found = []
    for _ in range(25):
        found = []
        walk(dialog, [], found)
        if len(found) == last:
            break
        last = len(found)
        time.sleep(0.3)
    return found


def close_dialog(app, dialog, found):
    """Closes a dialog as a reader user does: its Cancel (or Close, or OK)
    button, else Escape."""
    for wanted in ("Cancel", "Close", "OK"):
        for node, _here, _states in found:
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name.replace("&", "") == wanted:
                action = node.queryAction()
                for i in range(action.nActions):
                    if action.getName(i) in ("Press", "press", "click"):
                        action.doAction(i)
                        return
    press(None, "Escape")


def walk_dialogs(app, pid, route):
    """Opens the dialogs of route ("MENU/ENTRY > press NAME > ..."), walks
    each that opens and closes them all again. Whether every one had a name
    for every control."""
    ok = True
    open_ones = []
    steppers = []
    for step in [part.strip() for part in route.split(" > ")]:
        names_before = [d.name for d in showing_dialogs(app)]
        count_before = len(names_before)
        steppers.append(subprocess.Popen(["/usr/bin/python3", __file__, "app", str(pid), "--do-step", step]))
        # Keys and clicks seldom open a dialog of their own: a short wait.
        patience = 3 if step.startswith(("keys ", "click ")) else 15
        dialog = wait_for(lambda: next((d for d in showing_dialogs(app)[count_before:]), None)
                          if len(showing_dialogs(app)) > count_before else None, patience)
        if dialog is None:
            # A step that opens no dialog (a menu, a choice) may take a moment.
            time.sleep(1.0)
            if steppers[-1].poll() not in (None, 0):
                print("%s: '%s' could not be done" % (route, step))
                ok = False
                break
            if not open_ones:
                continue
            # The step changed the open dialog (its next page, another kind):
            # walked again.
            dialog = open_ones.pop()
        found = settled(dialog)
        bad = [" > ".join(here) for node, here, states in found
               if states.contains(pyatspi.STATE_FOCUSABLE) and not (node.name or "").strip()]
        print("%s: dialog '%s', %d elements showing, %d focusable without a name"
              % (step, dialog.name, len(found), len(bad)))
        for line in bad:
            print("  unnamed: " + line)
        ok = ok and not bad
        open_ones.append(dialog)
    if not open_ones:
        print("%s: no dialog opened; the program shows %s" % (
            route, ", ".join("%s '%s'" % (f.getRoleName(), f.name) for f in children(app))))
        ok = False
    for dialog in reversed(open_ones):
        close_dialog(app, dialog, settled(dialog))
        if not wait_for(lambda: not is_open_dialog(dialog), 15):
            print("%s: dialog '%s' did not close" % (route, dialog.name))
            ok = False
    for stepper in steppers:
        try:
            stepper.wait(timeout=30)
        except subprocess.TimeoutExpired:
            stepper.kill()
            print("%s: a step did not come back" % route)
            ok = False
    return ok


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("app")
    parser.add_argument("pid", type=int)
    parser.add_argument("--follow-robot", action="store_true")
    parser.add_argument("--follow-selection", action="store_true")
    parser.add_argument("--dialog", action="append", default=[])
    parser.add_argument("--do-step")
    args = parser.parse_args()
    app = find_app(args.pid, 60)
    if app is None:
        print("%s did not appear on the accessibility bus" % args.app)
        return 1
    if args.do_step:
        return do_step(app, args.do_step)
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
    if args.dialog and not answer_start_dialog(app, "OK" if args.app == "Kivo1" else "No"):
        return 1
    for path in args.dialog:
        ok = walk_dialogs(app, args.pid, path) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
