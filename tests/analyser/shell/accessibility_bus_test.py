#!/usr/bin/python3
"""Tirelo7 as a screen reader sees it: the real program on the accessibility
bus of this session, read through AT-SPI.

On every page and sub-page, in German and in English, each control a user
works with must have a name that is not empty, is not an object name and is
unique on that page; a number field of the tip rows reads as its row and
position.

Usage: accessibility_bus_test.py <Tirelo7> <folder of the language files>
Run inside a session bus (dbus-run-session) on an X display.
"""
import faulthandler
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

BEDIENBAR = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_PAGE_TAB,
}
OBJEKTNAME = re.compile(r"^[A-Za-z]+\d+$")


def warte(bedingung, sekunden=30):
    """Polls until the condition holds; the events travel over the bus."""
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        wert = bedingung()
        if wert:
            return wert
        time.sleep(0.1)
    return None


def kinder(knoten):
    for i in range(knoten.childCount):
        kind = knoten.getChildAtIndex(i)
        if kind is not None:
            yield kind


def alle(knoten):
    for kind in kinder(knoten):
        yield kind
        yield from alle(kind)


def gezeigte(knoten):
    """What is on the screen below the node; hidden pages are not entered."""
    for kind in kinder(knoten):
        if kind.getState().contains(pyatspi.STATE_SHOWING):
            yield kind
            yield from gezeigte(kind)


def sichtbar(knoten):
    return knoten.getState().contains(pyatspi.STATE_SHOWING)


def bedienbar(knoten):
    rolle = knoten.getRole()
    if rolle in BEDIENBAR:
        return True
    return rolle == pyatspi.ROLE_TEXT and knoten.getState().contains(pyatspi.STATE_EDITABLE)


def druecken(knoten):
    aktion = knoten.queryAction()
    for i in range(aktion.nActions):
        if aktion.getName(i) in ("Press", "press", "click", "Toggle", "toggle", "SetFocus"):
            aktion.doAction(i)
            return
    aktion.doAction(0)


def anwendung():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in kinder(desktop):
        if app.name == "Tirelo7":
            return app
    return None


def hauptfenster(app):
    for fenster in kinder(app):
        if fenster.getRole() == pyatspi.ROLE_FRAME:
            return fenster
    return None


def meldungen_bestaetigen(app):
    """Start-up says the history is missing; the box is answered like a user."""
    for fenster in kinder(app):
        if fenster.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
            for k in alle(fenster):
                if k.getRole() == pyatspi.ROLE_PUSH_BUTTON and k.name in ("OK", "&OK"):
                    druecken(k)


def seite_pruefen(fenster, ort):
    fehler = []
    steuerungen = [k for k in gezeigte(fenster) if bedienbar(k) and k.getRole() != pyatspi.ROLE_PAGE_TAB]
    namen = [k.name for k in steuerungen]
    for k in steuerungen:
        wer = "%s: %s \"%s\"" % (ort, k.getRoleName(), k.name)
        if not k.name.strip():
            fehler.append(wer + " has no name")
        elif OBJEKTNAME.match(k.name):
            fehler.append(wer + " is named by its object name")
        elif namen.count(k.name) > 1:
            fehler.append(wer + " repeats on its page")
    return fehler


def tablisten(fenster):
    return [k for k in gezeigte(fenster) if k.getRole() == pyatspi.ROLE_PAGE_TAB_LIST]


def seiten_pruefen(fenster, sprache):
    fehler = []
    haupt = tablisten(fenster)[0]
    for tab in [t for t in kinder(haupt) if sichtbar(t)]:
        druecken(tab)
        if not warte(lambda: tab.getState().contains(pyatspi.STATE_FOCUSED), 10):
            fehler.append("%s: the page tab \"%s\" cannot be chosen" % (sprache, tab.name))
            continue
        if not tab.name.strip() or OBJEKTNAME.match(tab.name):
            fehler.append("%s: page tab \"%s\"" % (sprache, tab.name))
        unter = [l for l in tablisten(fenster) if l != haupt]
        if not unter:
            fehler += seite_pruefen(fenster, "%s/%s" % (sprache, tab.name))
            continue
        for untertab in [t for t in kinder(unter[0]) if sichtbar(t)]:
            druecken(untertab)
            warte(lambda: untertab.getState().contains(pyatspi.STATE_FOCUSED), 10)
            fehler += seite_pruefen(fenster, "%s/%s/%s" % (sprache, tab.name, untertab.name))
    return fehler


def feldnamen(fenster):
    """The names of the fields on the first page, the tip rows."""
    tab = tablisten(fenster)[0].getChildAtIndex(0)
    druecken(tab)
    warte(lambda: tab.getState().contains(pyatspi.STATE_FOCUSED), 10)
    return [k.name for k in gezeigte(fenster) if bedienbar(k) and k.getRole() == pyatspi.ROLE_TEXT]


def sprache_waehlen(fenster, eintraege):
    menues = [k for k in kinder(fenster) if k.getRole() == pyatspi.ROLE_MENU_BAR]
    for k in (e for m in menues for e in alle(m)):
        if k.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM) \
                and k.name in eintraege:
            druecken(k)
            return True
    return False


def main():
    # A call the program never answers ends the test with where it hung.
    faulthandler.dump_traceback_later(240, exit=True)
    programm, land = sys.argv[1], sys.argv[2]
    heim = tempfile.mkdtemp()
    konfig = tempfile.mkdtemp()
    shutil.copytree(land, os.path.join(heim, "land"))
    umgebung = dict(os.environ, TIRELO7_HOME=heim, XDG_CONFIG_HOME=konfig, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                    QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    tirelo = None
    fehler = []
    try:
        tirelo = subprocess.Popen([programm], env=umgebung)
        app = warte(anwendung)
        if not app:
            print("Tirelo7 did not appear on the accessibility bus")
            return 1
        fenster = warte(lambda: hauptfenster(app))
        warte(lambda: meldungen_bestaetigen(app) or tablisten(fenster))

        for sprache, eintraege, erwartet in (("de", (), "1. Tipp, Zahl 3"),
                                              ("en", ("Englisch",), "Line 1, Number 3"),
                                              ("de", ("Deutsch", "German"), "1. Tipp, Zahl 3")):
            if eintraege and not sprache_waehlen(fenster, eintraege):
                fehler.append("no menu entry %s" % (eintraege,))
                continue
            if not warte(lambda: erwartet in feldnamen(fenster), 10):
                fehler.append("%s: no field named \"%s\": %s" % (sprache, erwartet, feldnamen(fenster)[:5]))
            fehler += seiten_pruefen(fenster, sprache)
    finally:
        if tirelo:
            tirelo.terminate()
            tirelo.wait(30)
        bus.terminate()
        bus.wait(30)
        shutil.rmtree(heim, ignore_errors=True)
        shutil.rmtree(konfig, ignore_errors=True)
    for f in fehler:
        print(f)
    print("%d problems" % len(fehler))
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
