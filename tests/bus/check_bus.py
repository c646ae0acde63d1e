#!/usr/bin/env python3
"""Plays a first run of the game by keys on the accessibility bus and checks what a screen reader is
told: names, roles and states in the tree, and the focus events that carry the spoken answers.
check_bus.py HANGMAN WORKDIR (run by run_bus_test.sh, inside its D-Bus session and X server)."""
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

program, work = sys.argv[1], sys.argv[2]
failures = []
heard = []  # every focus gained, in order: dict(role, name, window, window_role, window_shown)
notices = []  # every notification that appeared, by its name: what a reader says without a focus move


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def window_of(obj):
    for _ in range(30):
        if obj is None:
            return None
        if obj.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW):
            return obj
        obj = obj.parent
    return None


def on_focus(event):
    if event.detail1 != 1:
        return
    try:
        source = event.source
        window = window_of(source)
        heard.append({
            "role": source.getRoleName(),
            "name": source.name,
            "window": window.name if window else "",
            "window_role": window.getRoleName() if window else "",
            "window_shown": bool(window) and window.getState().contains(pyatspi.STATE_SHOWING),
            "place": tuple(source.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)),
        })
    except Exception as error:  # an object gone before it was asked about
        heard.append({"role": "?", "name": str(error), "window": "", "window_role": "", "window_shown": True,
                      "place": None})


def on_showing(event):
    if event.detail1 != 1:
        return
    try:
        if event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            notices.append(event.source.name)
    except Exception:
        pass


def pump(seconds, until=lambda: False):
    """Lets bus events arrive for up to seconds, or until the condition holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


def heard_since(start, pattern):
    return [h for h in heard[start:] if re.search(pattern, h["name"] or "")]


def wait_for(pattern, seconds=10):
    start = len(heard)
    return lambda: heard_since(start, pattern), start


def press(key, pattern, seconds=10):
    """Sends a key to the focused window; returns the focus events heard until one matches pattern."""
    start = len(heard)
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
    pump(seconds, lambda: heard_since(start, pattern))
    return heard[start:]


def find(root, role, name=None):
    found = []
    def visit(obj, depth):
        if obj is None or depth > 12:
            return
        if obj.getRole() == role and (name is None or obj.name == name):
            found.append(obj)
        for i in range(obj.childCount):
            visit(obj.getChildAtIndex(i), depth + 1)
    visit(root, 0)
    return found


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")


def write_list(name, words):
    """A word list file of 133-byte records: word, definition, a live mark."""
    path = os.path.join(work, name)
    with open(path, "wb") as f:
        for word, definition in words:
            f.write(word.ljust(11).encode("cp1252") + definition.ljust(120).encode("cp1252") + b"\0\0")
    return path


def choose_file(path, pattern, seconds=20):
    """Types a path into the program's file dialog, which has the focus on its name field."""
    start = len(heard)
    pump(10, lambda: [e for e in heard[start:] if e["window_role"] == "dialog"])
    pump(1)
    subprocess.run(["xdotool", "type", "--delay", "40", path], check=True)
    pump(1.5)  # the name field's completion settles before Return, on a loaded machine too
    return press("Return", pattern, seconds)


def play(letters):
    """Guesses until a result window is heard; returns it (window name) or None."""
    begin = len(heard)
    results = lambda: [e for e in heard[begin:] if e["window_role"] == "dialog" and e["window"] in ("Congratulations", "Sorry")]
    for letter in letters:
        press(letter, r"^(Right|Wrong), ", 10)
        if pump(4 if letter == letters[-1] else 0.5, results):
            return results()[-1]["window"]
    return results()[-1]["window"] if pump(4, results) else None


known = write_list("KNOWN.DAT", [("aaa", "Three of the first letter."), ("bbb", "Three of the second letter.")])
empty = write_list("EMPTY.DAT", [])
game = subprocess.Popen([program], cwd=work, stdout=open(os.path.join(work, "game.log"), "w"),
                        stderr=subprocess.STDOUT)
try:
    # First run: the title page, then Welcome with the sample list chosen.
    start = len(heard)
    check(pump(40, lambda: heard_since(start, r"^Open the sample word list")), "Welcome's first option has the focus")
    option = heard_since(start, r"^Open the sample word list")
    if option:
        check(option[0]["role"] == "radio button", "the option is a radio button: %s" % option[0]["role"])
        check(option[0]["window_role"] == "dialog" and option[0]["window"] == "Welcome to Wendle Hangman",
              "in the Welcome dialog: %s %s" % (option[0]["window_role"], option[0]["window"]))
    events = press("Tab", r"^OK$")
    check(any(e["name"] == "OK" and e["role"] == "push button" for e in events), "Tab reaches OK")
    events = press("shift+Tab", r"^Open the sample word list")
    check(any(e["name"].startswith("Open the sample word list") for e in events), "Shift+Tab goes back to the option")

    # Return on the option presses OK: the sample list loads, which also fills the hidden editor:
    # only the new game is heard.
    events = press("Return", r"^New game, \d+ letters?")
    new_game = [e for e in events if e["name"].startswith("New game")]
    check(bool(new_game), "a new game is said: %s" % [e["name"] for e in events])
    check(all(e["window_shown"] for e in events),
          "nothing is heard from a hidden window: %s" % [(e["window"], e["name"]) for e in events if not e["window_shown"]])
    check(all(e["window"] != "Word List Editor" for e in events), "the editor says nothing")
    if not new_game:
        raise SystemExit(1)
    check(new_game[0]["window"] == "Wendle Hangman" and new_game[0]["window_role"] == "frame",
          "the sentence is in the main window: %s %s" % (new_game[0]["window_role"], new_game[0]["window"]))
    letters = int(re.match(r"New game, (\d+)", new_game[0]["name"]).group(1))

    # The tree a reader walks: the menus named without their access keys, 26 letters as buttons.
    app = next(a for a in pyatspi.Registry.getDesktop(0) if a and (a.name or "").lower() == "hangman")
    frame = next(w for w in app if w and w.getRole() == pyatspi.ROLE_FRAME and w.name == "Wendle Hangman")
    menus = [m.name for m in find(frame, pyatspi.ROLE_MENU_BAR)[0]] if find(frame, pyatspi.ROLE_MENU_BAR) else []
    check(menus == ["Game", "Edit", "View", "Help"], "menu bar reads %s" % menus)
    edit = [i.name for i in find(frame, pyatspi.ROLE_MENU_ITEM) if i.name.startswith("Transfer Words")]
    check(edit == ["Transfer Words"], "Transfer Words is read without its trailing blank: %r" % edit)
    buttons = {b.name[-1]: b for b in find(frame, pyatspi.ROLE_PUSH_BUTTON) if re.match(r"^Letter [A-Z]$", b.name or "")}
    check(sorted(buttons) == [chr(c) for c in range(ord("A"), ord("Z") + 1)], "26 letter buttons, Letter A to Letter Z")
    check(all(b.getState().contains(pyatspi.STATE_SENSITIVE) for b in buttons.values()), "every letter can be pressed")
    check(frame.getState().contains(pyatspi.STATE_ACTIVE), "the main window is active")

    # Alt+G opens the Game menu by its access key; Esc closes it and the panel has the focus again.
    events = press("alt+g", r"^Create New Word List$")
    check(any(e["role"] == "menu item" and e["name"] == "Create New Word List" for e in events),
          "Alt+G opens Game on its first item: %s" % [(e["role"], e["name"]) for e in events])
    press("Escape", r"^New game", 3)
    press("Escape", r"^New game", 3)

    # Guesses by typing, each answered by a focus move to a newly named object in the main window.
    wrong = 0
    result = None
    first = True
    for letter in "etaoinshrdlucmfwypvbgkjqxz":
        events = press(letter, r"^(Right|Wrong), |^(Congratulations|Sorry)|CONGRATULATIONS|SORRY", 10)
        said = [e for e in events if re.match(r"^(Right|Wrong), ", e["name"] or "")]
        dialogs = [e for e in events if e["window_role"] == "dialog" and e["window"] != "Welcome to Wendle Hangman"]
        if said:
            text = said[-1]["name"]
            wrong += text.startswith("Wrong")
            expected = ("Wrong, %s. Word so far, " % letter.upper()) if text.startswith("Wrong") else "Right, "
            check(text.startswith(expected) and "%d of 10 wrong guesses." % wrong in text
                  and said[-1]["role"] == "filler" and said[-1]["window"] == "Wendle Hangman"
                  and not buttons[letter.upper()].getState().contains(pyatspi.STATE_SENSITIVE),
                  "%s: said %r from the main window, the letter used" % (letter, text))
            if first:
                first = False
                events = press(letter, r"is already used", 5)
                check(any(e["name"] == "%s is already used." % letter.upper() for e in events),
                      "a used letter is said: %s" % [e["name"] for e in events])
        if dialogs:
            result = dialogs[0]
            break
        if not said:
            pump(5, lambda: [e for e in heard[-5:] if e["window_role"] == "dialog"])
            late = [e for e in heard[-5:] if e["window_role"] == "dialog"]
            if late:
                result = late[0]
                break
            check(False, "no answer to %s" % letter)
            break
    check(result is not None, "the game ends in a result window")
    if result:
        check(result["window"] in ("Congratulations", "Sorry") or result["window"].startswith(("CONGRAT", "Sorry")),
              "the result window is named: %s (%s)" % (result["window"], result["window_role"]))
        print("result window: %s; focus on %s %s" % (result["window"], result["role"], result["name"]), flush=True)
        # It takes the focus before the deciding guess is heard, so it reads that answer first.
        dialog = next((w for w in app if w and w.getRole() == pyatspi.ROLE_DIALOG and w.name == result["window"]), None)
        description = dialog.description if dialog else ""
        check(bool(re.match(r"^(Right|Wrong), .* of 10 wrong guesses\. The word, ", description or "")),
              "the result window reads the last answer first: %r" % description)
    print("letters: %d, wrong guesses: %d" % (letters, wrong), flush=True)
    if result is None:
        raise SystemExit(1)

    # Return closes the result window; the next game is said in the main window.
    events = press("Return", r"^New game, ", 15)
    check(any(e["name"].startswith("New game, ") and e["window"] == "Wendle Hangman" for e in events),
          "Return closes the result window and the next game is said: %s" % [e["name"] for e in events])

    # The status key says where the game stands, without a guess.
    events = press("F2", r"^Word so far, ", 5)
    status = [e["name"] for e in events if e["name"].startswith("Word so far, ")]
    check(bool(status) and "0 of 10 wrong guesses" in status[-1] and "Letters used, none" in status[-1],
          "F2 says the game's state: %s" % status)
    # Pressed again, the same sentence comes from another place: a reader that takes objects of one
    # name, role and place for one would say nothing the second time.
    events = press("F2", r"^Word so far, ", 5)
    again = [e for e in events if e["name"].startswith("Word so far, ")]
    check(bool(again) and bool(status) and again[-1]["name"] == status[-1]
          and again[-1]["place"] != [e for e in heard if e["name"] == status[-1]][0]["place"],
          "F2 again says the same from another place: %s" % [(e["name"], e["place"]) for e in again])

    # Game > Select Word List: after the file dialog the new game is said and the board has the focus.
    press("alt+g", r"^Create New Word List$")
    press("s", r"^Open$|Look in|File name", 5)
    events = choose_file(known, r"^New game, 3 letters")
    said = [e for e in events if e["name"].startswith("New game, 3 letters")]
    check(bool(said) and said[-1]["window"] == "Wendle Hangman",
          "the chosen list's first game is said in the main window: %s" % [e["name"] for e in events])

    # One game won, one lost, on words known to the test: each result window is read, Return closes it.
    won = play("ab")
    check(won == "Congratulations", "the game of aaa or bbb is won: %s" % won)
    events = press("Return", r"^New game, ", 15)
    check(any(e["name"].startswith("New game, 3 letters") for e in events), "after the win the next game is said")
    lost = play("cdefghijkl")
    check(lost == "Sorry", "ten wrong guesses lose: %s" % lost)
    events = press("Return", r"^New game, ", 15)
    check(any(e["name"].startswith("New game, 3 letters") for e in events), "after the loss the next game is said")

    # The Scores window's counts are Tab stops, each read with what it counts.
    events = press("alt+g", r"^Create New Word List$")
    events = press("o", r"^Since this list was opened", 5)
    for _ in range(6):
        if heard_since(len(heard) - 12, r"^All games with this list"):
            break
        press("Tab", r"^(Since this list|All games)", 2)
    session = [h["name"] for h in heard[-20:] if h["name"].startswith("Since this list was opened")]
    check(bool(session) and session[-1] == "Since this list was opened, wins 1, losses 1, wins in a row 0.",
          "the session's counts are read: %s" % session)
    check(bool(heard_since(len(heard) - 20, r"^All games with this list, wins 1, losses 1\.$")),
          "the list's totals are read")
    press("Escape", r"^(Right|Wrong|New game|Word so far)", 3)

    # Word Transfer: a word added to a new destination is confirmed without moving the focus.
    dest = os.path.join(work, "DEST.DAT")
    press("alt+e", r"^Edit Word List$")
    events = press("t", r"^Source word list$", 10)
    check(any(e["window"] == "Word Transfer" for e in events), "Word Transfer opens: %s" % [e["name"] for e in events])
    press("alt+f", r"^Open Source Word List$")
    press("d", r"File name", 5)
    choose_file(dest, r"word list$", 10)
    for _ in range(4):
        if heard[-1]["name"] == "Source word list" and heard[-1]["role"] == "text":
            break
        press("Tab", r"^Source word list$", 2)
    subprocess.run(["xdotool", "type", "--delay", "50", "aaa"], check=True)
    for _ in range(4):
        press("Tab", r"^Add$", 2)
        if heard[-1]["name"] == "Add":
            break
    start = len(notices)
    press("space", r"^$", 2)
    pump(5, lambda: notices[start:])
    check(notices[start:] == ["aaa added to DEST.DAT."], "the Add is confirmed: %s" % notices[start:])
    events = press("alt+x", r"^New game", 15)  # Exit, on the menu bar: back to a game of the current list

    # A list without two words: no game, and the voice says so instead of the last game's sentence.
    press("alt+g", r"^Create New Word List$")
    press("s", r"File name", 5)
    events = choose_file(empty, r"^No game\. ", 15)
    pump(3, lambda: heard_since(len(heard) - 10, r"^No game\. "))
    press("Return", r"^No game\. ", 10)  # the message that the list is too short, if it is shown
    check(bool(heard_since(len(heard) - 15, r"^No game. The list needs at least two words")),
          "an empty list's sentence is said: %s" % [h["name"] for h in heard[-8:]])
    events = press("F2", r"^No game", 5)
    check(any(e["name"].startswith("No game. ") for e in events), "F2 says there is no game: %s" % [e["name"] for e in events])
finally:
    game.terminate()
    try:
        game.wait(10)
    except subprocess.TimeoutExpired:
        game.kill()

if failures:
    print("%d checks failed" % len(failures))
    sys.exit(1)
print("every check passed")
