#!/usr/bin/python3
"""Every window of Vallora as a screen reader receives it, through AT-SPI.

The real program runs on an X server from a program directory of the
test's own (the delivered password, three employees with photos, a work
log, an attached file, a deadline); this script walks its windows as a
screen reader client does: it reaches each one by pressing the commands
through their AT-SPI actions, or by keys, and checks in each what a
blind user hears: every control on screen has a role and an Italian
name, every command is announced with its key, list lines and grid cells
read their text, message boxes come as alerts with their text, presses
act as clicks, and the windows the program keeps hidden are not on
screen for the reader either.

Run by tests/app/screenreader (a session bus, the accessibility bus and a
virtual X screen): screenreader.py PROGRAM_DIR, where PROGRAM_DIR holds
vallora and vallora-tool as the build places them. With
VALLORA_SCREENREADER_DUMP=1 it prints each window's tree as it reaches it.
"""

import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

PASSWORD = "vallora"
WAIT = 20.0  # seconds; generous, the machine may be busy
DUMP = os.environ.get("VALLORA_SCREENREADER_DUMP") == "1"


class Failure(Exception):
    pass


# ---------------------------------------------------------------- set-up


EMPLOYEES = [
    {
        "Dipendente": "Rossi Mario", "Sesso": "M", "DataNasc": "01/02/1980", "Cittadinanza": "italiana",
        "LuogoNasc": "Forlì", "Indirizzo": "Via Roma 1", "Citta": "Cantù", "Cap": "22063",
        "Nazione": "Italia", "CodFisc": "RSSMRA80B01D704X", "PartitaIva": "01234567890",
        "Email": "mario.rossi@example.it", "Qualifica": "Tecnico", "Reparto": "Manutenzione",
        "DataRil": "01/01/2026", "DataSca": "31/12/2028", "Iban": "IT60X0542811101000000123456",
        "DataAss": "15/03/2010", "File01": "contratto.txt", "Desc01": "Contratto di assunzione",
    },
    {
        "Dipendente": "Bianchi Anna", "Sesso": "F", "DataNasc": "12/05/1990", "Qualifica": "Impiegata",
        "Reparto": "Amministrazione", "DataRil": "01/01/2026", "DataSca": "30/06/2027",
    },
    {
        "Dipendente": "Verdi Luca", "Sesso": "M", "DataNasc": "23/11/1975", "Qualifica": "Magazziniere",
        "Reparto": "Logistica", "DataRil": "01/01/2026",
        # Soon: the tools window lists the badge.
        "DataSca": (datetime.date.today() + datetime.timedelta(days=10)).strftime("%d/%m/%Y"),
    },
]

WORK_LOG = [
    {"Data": "02/03/2026", "Attivita": "Manutenzione impianto", "Luogo": "Cantù", "Orario": "8-12",
     "TotOre": "4"},
    {"Data": "03/03/2026", "Attivita": "Collaudo", "Luogo": "Como", "Orario": "14-18", "TotOre": "4"},
]


# Bianchi Anna's visit, due soon: the tools window lists it, and her
# deadlines hold it.
VISIT_EXPIRY = (datetime.date.today() + datetime.timedelta(days=20)).strftime("%d/%m/%Y")
DEADLINES = [
    {"Dipendente": "2", "Tipo": "Visita medica", "DataEsecuzione": "15/01/2025", "DataScadenza": VISIT_EXPIRY,
     "Note": "Idonea"},
]


def append(tool, kind, path, rows):
    columns = list(dict.fromkeys(key for row in rows for key in row))
    lines = ["\t".join(columns)] + ["\t".join(row.get(c, "") for c in columns) for row in rows]
    subprocess.run([tool, "append", kind, path], input=("\n".join(lines) + "\n").encode(), check=True,
                   stdout=subprocess.DEVNULL)


def prepare_program_dir(build_bin, root):
    """A program directory as an office has it after some use."""
    program = os.path.join(root, "programma")
    os.mkdir(program)
    for name in os.listdir(build_bin):
        if name != "vallora-tool":
            shutil.copy2(os.path.join(build_bin, name), program)
    tool = os.path.join(build_bin, "vallora-tool")
    append(tool, "archive", os.path.join(program, "Archivio_Dipendenti.pro"), EMPLOYEES)
    for folder in ("Anagrafica", "Archivio_Lavori", "Documenti_Allegati"):
        os.mkdir(os.path.join(program, folder))
    append(tool, "worklog", os.path.join(program, "Archivio_Lavori", "Lavori_Dipendente_1.pro"), WORK_LOG)
    append(tool, "deadlines", os.path.join(program, "Archivio_Scadenze.pro"), DEADLINES)
    for n, colour in ((1, "steelblue"), (2, "khaki")):
        subprocess.run(["convert", "-size", "240x300", "xc:" + colour,
                        os.path.join(program, "Anagrafica", "Scheda_Dipendente_%d.jpg" % n)], check=True)
    with open(os.path.join(program, "Documenti_Allegati", "contratto.txt"), "w") as f:
        f.write("Contratto\n")
    with open(os.path.join(program, "Vallora.ini"), "w") as f:
        f.write("[Azienda]\nDenominazione=Officine Rossi S.r.l.\nIndirizzo=Via Milano 3, Como\n"
                "Recapiti=Tel. 031 123456\nNote=\n")
    return program


def private_opener(root):
    """An xdg-open of the test's own, first in PATH: it writes down what
    the program hands to the desktop."""
    folder = os.path.join(root, "bin")
    os.mkdir(folder)
    log = os.path.join(root, "opened.txt")
    opener = os.path.join(folder, "xdg-open")
    with open(opener, "w") as f:
        f.write("#!/bin/sh\nprintf '%%s\\n' \"$*\" >>'%s'\n" % log)
    os.chmod(opener, 0o755)
    return folder, log


def start_accessibility_bus():
    """The accessibility bus of this session, as a desktop starts it."""
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        probe = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                "string:org.a11y.Bus"], capture_output=True, text=True)
        if "boolean true" in probe.stdout:
            return launcher
        time.sleep(0.05)
    launcher.kill()
    raise Failure("the accessibility bus never started (at-spi2-core, scripts/setup)")


# ---------------------------------------------------------------- the tree


def state(node):
    try:
        return node.getState()
    except Exception:
        return None


def has(node, bit):
    s = state(node)
    return bool(s) and s.contains(bit)


def showing(node):
    return has(node, pyatspi.STATE_SHOWING)


def role(node):
    return node.getRoleName()


def children(node):
    try:
        return [c for c in node if c is not None]
    except Exception:
        return []


def descendants(node, only_showing=True):
    for child in children(node):
        if only_showing and not showing(child):
            continue
        yield child
        yield from descendants(child, only_showing)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def key_binding(node):
    """The key a reader announces with a command's press; empty for none."""
    try:
        action = node.queryAction()
    except NotImplementedError:
        return ""
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            return action.getKeyBinding(i) or ""
    return ""


def text_of(node):
    try:
        t = node.queryText()
    except NotImplementedError:
        return None
    return t.getText(0, t.characterCount)


def wait(what, check, timeout=WAIT):
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = check()
        except Failure:
            raise
        except Exception:  # a node that went away while looking
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("waited %.0f s for %s" % (timeout, what))
        time.sleep(0.05)


def dump(node, depth=0):
    print("%s%s %r %s" % ("  " * depth, role(node), node.name, actions(node)))
    for child in children(node):
        if showing(child):
            dump(child, depth + 1)


# What a reader lets the user act on or read as an item: each must say
# what it is.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LINK, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_SLIDER, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_TABLE_COLUMN_HEADER,
}
# Windows as a reader announces them.
WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_WINDOW}
# Names that are English words of the toolkit left untranslated, or the
# program's object names, not words for the user.
ENGLISH = re.compile(r"^(ok|cancel|close|yes|no|open|save|print|apply|help|browse|next|previous|back|"
                     r"zoom( in| out)?|page|first|last|fit (width|page)|portrait|landscape|"
                     r"line up|line down|page up|page down|scroll (here|up|down|left|right)|"
                     r"left|right|top|bottom|position|vertical|horizontal|"
                     r"select all|deselect all|delete|new|search|find|filter|exit|quit|settings)"
                     r"[.:…]*$", re.I)
# The answers Italian writes as English does.
ITALIAN_TOO = {"OK", "No"}
OBJECT_NAME = re.compile(r"^(cmd|btn|img|lbl|txt|lnk|lst|grd|opt|pan|tit|ico|eff|shp|frm|col|chk|spn|stk)"
                         r"[A-Z0-9_]")


def name_fault(name):
    """What is wrong with a name read to the user; empty when nothing."""
    if not name.strip():
        return "no name"
    if not re.search(r"\w", name):
        return "a name of signs alone %r" % name
    if OBJECT_NAME.match(name.strip()):
        return "the program's own name %r" % name
    if ENGLISH.match(name.strip()) and name.strip() not in ITALIAN_TOO:
        return "an English name %r" % name
    return ""


def faults_in(window):
    """What a reader finds wrong in a window on screen: controls without a
    name or with a name that is not the user's language, labels that do not
    read their text, pictures that act but are no buttons."""
    faults = []
    if window.getRole() not in WINDOW_ROLES:
        faults.append("the window \"%s\" is read as a %s, not as a window" % (window.name, role(window)))
    name = name_fault(window.name)
    if name:
        faults.append("the window has %s" % name)
    for node in descendants(window):
        where = "%s %r in \"%s\"" % (role(node), node.name, window.name)
        r = node.getRole()
        if r in (pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN):
            faults.append("%s has no role" % where)
        elif r in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TABLE_ROW_HEADER):
            pass  # cells read what they hold, empty ones nothing
        elif r in NAMED_ROLES:
            fault = name_fault(node.name)
            if fault:
                faults.append("%s has %s" % (where, fault))
        elif r == pyatspi.ROLE_LABEL:
            shown = text_of(node)
            if shown is not None and shown.strip() and node.name != shown:
                faults.append("%s reads %r, not its text %r" % (where, node.name, shown))
            fault = name_fault(node.name) if node.name.strip() else ""
            if fault:
                faults.append("%s has %s" % (where, fault))
        elif r == pyatspi.ROLE_IMAGE:
            if actions(node) and "Press" in actions(node):
                faults.append("%s acts when pressed but is not a button" % where)
            if node.name.strip() and name_fault(node.name):
                faults.append("%s has %s" % (where, name_fault(node.name)))
        elif "Press" in actions(node):
            faults.append("%s acts when pressed but is not a button" % where)
    faults.extend(keyless_commands(window))
    return faults


COMMAND_ROLES = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON)


def keyless_commands(window):
    """Commands on screen a reader announces without a key, and names it
    announces more than once in a window where one of them has no key: the
    user hears several commands where there is one. A message box's answers
    are the toolkit's."""
    if is_message_box(window):
        return []
    commands = [node for node in descendants(window)
                if node.getRole() in COMMAND_ROLES and "Press" in actions(node)]
    faults = []
    for node in commands:
        if key_binding(node):
            continue
        times = sum(1 for other in commands if other.name == node.name)
        fault = "%s %r in \"%s\" has no key" % (role(node), node.name, window.name)
        if times > 1:
            fault += ", and the name is heard %d times there" % times
        if fault not in faults:
            faults.append(fault)
    return faults


def hidden_but_showing(app):
    """The nodes of windows off the screen that still say they are on it."""
    found = []
    for window in children(app):
        if showing(window):
            continue
        for node in descendants(window, only_showing=False):
            if showing(node):
                found.append("%s %r in the hidden window \"%s\"" % (role(node), node.name, window.name))
                break
    return found


class Program:
    """The running program as the reader sees it."""

    def __init__(self, program_dir, path_first):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   PATH=path_first + os.pathsep + os.environ.get("PATH", ""))
        self.process = subprocess.Popen([os.path.join(program_dir, "vallora")], env=env)
        self.app = wait("the program on the accessibility bus", self._find_app)

    def _find_app(self):
        if self.process.poll() is not None:
            raise Failure("the program ended at start-up with %d" % self.process.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app.get_process_id() == self.process.pid and app.childCount > 0:
                    return app
            except Exception:
                continue
        return None

    def windows(self):
        return [w for w in children(self.app) if showing(w)]

    def window(self, caption):
        """Waits for the window of that caption to be on screen."""
        found = wait("the window \"%s\"" % caption,
                     lambda: next((w for w in self.windows() if w.name == caption), None))
        if DUMP:
            dump(found)
        return found

    def gone(self, caption):
        wait("\"%s\" to leave the screen" % caption,
             lambda: all(w.name != caption for w in self.windows()))

    def alert(self):
        """Waits for a message box."""
        return wait("a message box", lambda: next(
            (w for w in self.windows() if w.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
             and any(role(c) == "label" for c in descendants(w)) and is_message_box(w)), None))


def is_message_box(window):
    names = {c.name for c in descendants(window) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    return window.getRole() == pyatspi.ROLE_ALERT or names <= {"OK", "Annulla", "Sì", "No"}


def find(root, name=None, role_name=None, match=None):
    for node in descendants(root):
        if name is not None and node.name != name:
            continue
        if role_name is not None and role(node) != role_name:
            continue
        if match is not None and not match(node):
            continue
        return node
    return None


def control(root, name, role_name=None):
    """Waits for the control of that name (and role) in the window."""
    try:
        return wait("\"%s\" in \"%s\"" % (name, root.name), lambda: find(root, name, role_name))
    except Failure:
        other = find(root, name)
        if other is not None:
            raise Failure("\"%s\" in \"%s\" is read as a %s, not as a %s" % (name, root.name, role(other),
                                                                         role_name))
        raise Failure("no %s reads \"%s\" in \"%s\"" % (role_name or "control", name, root.name))


def press(node):
    names = actions(node)
    if "Press" not in names:
        raise Failure("\"%s\" (%s) cannot be pressed by the reader: actions %s" % (node.name, role(node), names))
    started = time.monotonic()
    # A press answered only once the window it opens has closed holds a
    # screen reader until then, or until its call gives up.
    try:
        node.queryAction().doAction(names.index("Press"))
    except GLib.Error as error:
        raise Failure("pressing \"%s\" got no answer for %.0f s: %s" % (node.name, time.monotonic() - started,
                                                                     error.message))
    if time.monotonic() - started > 2:
        raise Failure("pressing \"%s\" held the reader for %.1f s" % (node.name, time.monotonic() - started))


def pick(item):
    """Picks a line as a reader does, by toggling it selected."""
    if not has(item, pyatspi.STATE_SELECTED):
        item.queryAction().doAction(actions(item).index("Toggle"))
        wait("the line \"%s\" picked" % item.name, lambda: has(item, pyatspi.STATE_SELECTED))


def type_into(field, text):
    field.queryEditableText().setTextContents(text)
    # A password field tells how long its text is, never the text.
    if field.getRole() == pyatspi.ROLE_PASSWORD_TEXT:
        wait("the field \"%s\" to hold %d characters" % (field.name, len(text)),
             lambda: field.queryText().characterCount == len(text))
    else:
        wait("the field \"%s\" to hold %r" % (field.name, text), lambda: text_of(field) == text)


class Walk:
    """The road through the program, with what the reader found wrong on it."""

    def __init__(self, program, opened_log):
        self.program = program
        self.opened_log = opened_log
        self.faults = []
        self.windows = []

    def look(self, caption):
        """Waits for the window and checks it as it is now."""
        window = self.program.window(caption)
        print("window: %s" % caption.strip(), flush=True)
        self.windows.append(caption.strip())
        self.faults.extend(faults_in(window))
        return window

    def look_again(self, window):
        self.faults.extend(f for f in faults_in(window) if f not in self.faults)

    def hidden_windows(self):
        self.faults.extend(f for f in hidden_but_showing(self.program.app) if f not in self.faults)

    def open(self, window, command, caption):
        press(control(window, command, "push button"))
        return self.look(caption)

    def close(self, window, command):
        caption = window.name
        press(control(window, command, "push button"))
        self.program.gone(caption)

    def message(self, text, answer="OK", opening=False):
        """Waits for a message box saying text, or opening with it, as a
        reader hears it, and answers it."""
        box = self.program.alert()
        heard = [c.name for c in descendants(box) if c.getRole() == pyatspi.ROLE_LABEL and c.name.strip()]
        if box.getRole() != pyatspi.ROLE_ALERT:
            self.faults.append("the message box %r is read as a %s, not as an alert" % (heard, role(box)))
        if not any(said == text or opening and said.startswith(text) for said in heard):
            raise Failure("the message box reads %r, not %r" % (heard, text))
        self.look_again(box)
        self.close(box, answer)

    def opened(self, expected):
        """Waits for the desktop to be handed an address starting with expected."""
        def received():
            if not os.path.exists(self.opened_log):
                return []
            with open(self.opened_log) as f:
                return f.read().splitlines()
        try:
            wait("%r" % expected, lambda: any(line.startswith(expected) for line in received()), WAIT / 2)
        except Failure:
            raise Failure("the desktop was handed %r, not %r" % (received(), expected))

    def lines(self, view, expected):
        """Waits for the list or grid to hold a line or cell reading expected."""
        return wait("a line reading %r in %s \"%s\"" % (expected, role(view), view.name),
                    lambda: find(view, match=lambda n: expected in n.name and n.getRole() in (
                        pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM)))


def field_text(window, name):
    return text_of(control(window, name, "text"))


def login_windows(walk):
    login = walk.look(" Vallora - Autenticazione")
    password = control(login, "Immetti la password e premi OK.", "password text")
    type_into(password, "sbagliata")
    press(control(login, "OK", "push button"))
    walk.message("Attenzione: password errata.")
    wait("the password field emptied", lambda: password.queryText().characterCount == 0)

    change = walk.open(login, "Cambia password", " Cambia password")
    walk.program.gone(login.name)
    walk.hidden_windows()
    type_into(control(change, "Vecchia password:", "password text"), "sbagliata")
    type_into(control(change, "Nuova password:", "password text"), "nuova")
    type_into(control(change, "Conferma nuova password:", "password text"), "nuova")
    press(control(change, "OK", "push button"))
    walk.message("Attenzione: vecchia password errata.")
    walk.close(change, "Chiudi")

    login = walk.look(" Vallora - Autenticazione")
    type_into(control(login, "Immetti la password e premi OK.", "password text"), PASSWORD)
    press(control(login, "OK", "push button"))
    launcher = walk.look(" Vallora")
    walk.program.gone(login.name)
    walk.hidden_windows()
    return launcher


def launcher_windows(walk, launcher):
    info = walk.open(launcher, "Informazioni su Vallora", " Informazioni su Vallora")
    press(control(info, "assistenza@vallora.it", "link"))
    walk.opened("mailto:assistenza@vallora.it?subject=Software")
    walk.close(info, "Chiudi")
    walk.close(walk.open(launcher, "Guida", " Guida all'utilizzo del software"), "Chiudi")
    walk.close(walk.open(launcher, "© Vallora Software", " Vallora - © Vallora Software"), "Chiudi")
    press(control(launcher, "https://www.vallora.it", "push button"))
    walk.opened("https://www.vallora.it")

    tools = walk.open(launcher, "Strumenti", " Vallora - Strumenti")
    sections = control(tools, "Sezioni degli strumenti", "list")
    items = [c for c in children(sections) if c.getRole() == pyatspi.ROLE_LIST_ITEM]
    if not items:
        raise Failure("the tools window lists no section to the reader")
    # A reader picks a line by toggling it; the first section last again.
    for item in items + items[:1]:
        pick(item)
        wait("the section \"%s\" on screen" % item.name,
             lambda: find(tools, item.name, "label") is not None)
        walk.look_again(tools)
    walk.lines(control(tools, "Tesserini in scadenza", "tree"), "Verdi Luca")
    deadline_windows(walk, tools, next((item for item in items if item.name == "Scadenze"), None))
    privacy_windows(walk, tools, next((item for item in items if item.name == "Privacy"), None))
    walk.close(tools, "Esci da questo ambiente di lavoro.")

    export = walk.open(launcher, "Esportazione in Excel", " Vallora - Esportazione in Excel")
    grid = control(export, "Archivio dipendenti", "table")
    for cell in ("Rossi Mario", "Forlì", "Verdi Luca"):
        walk.lines(grid, cell)
    walk.close(export, "Esci da questo ambiente di lavoro.")
    walk.hidden_windows()


def deadline_windows(walk, tools, section):
    """The deadlines section reads its lines; the line a reader picks opens
    its employee's deadlines, where a deadline typed in is added and read,
    and the one picked is offered for removal and kept on No."""
    if section is None:
        raise Failure("the tools window has no section \"Scadenze\" for the reader")
    pick(section)
    listing = control(tools, "Scadenze dei dipendenti", "tree")
    walk.lines(listing, "Bianchi Anna")
    walk.lines(listing, VISIT_EXPIRY)
    pick(walk.lines(listing, "Visita medica"))
    employee = walk.open(tools, "Scadenze del dipendente", " Vallora - Scadenze del dipendente")
    shown = "Scadenze di %s, scheda %d"
    control(employee, shown % ("Bianchi Anna", 2), "label")
    # Another employee picked in the list, and found again with Trova.
    pick(walk.lines(control(employee, "Dipendenti", "list"), "Verdi Luca"))
    control(employee, shown % ("Verdi Luca", 3), "label")
    type_into(control(employee, "Scrivere parte del nome e premere Trova per scegliere il dipendente nella lista.",
                      "text"), "bianchi")
    press(control(employee, "Trova", "push button"))
    control(employee, shown % ("Bianchi Anna", 2), "label")
    deadlines = control(employee, "Scadenze del dipendente", "tree")
    walk.lines(deadlines, "Visita medica")

    course = {"Tipo": "Corso antincendio", "Eseguita il:": "10/02/2026", "Scade il:": "10/02/2031",
              "Note:": "Aula B"}
    for name, text in course.items():
        type_into(control(employee, name, "text"), text)
    press(control(employee, "Aggiungi", "push button"))
    for text in course.values():
        walk.lines(deadlines, text)
    walk.look_again(employee)

    # The list is read anew after a change: the visit's line is found again.
    pick(walk.lines(deadlines, "Visita medica"))
    press(control(employee, "Rimuovi", "push button"))
    walk.message("Rimuovere la scadenza \u00abVisita medica\u00bb del %s di Bianchi Anna?\n\r\n\rLa scadenza "
                 "non compare più in nessuna lista; per una scadenza rispettata usare invece Rinnovata oggi, "
                 "che ne conserva la storia." % VISIT_EXPIRY, "No")
    walk.lines(deadlines, "Visita medica")
    walk.close(employee, "Chiudi")
    walk.look_again(tools)


def privacy_windows(walk, tools, section):
    """The privacy section reads its employees and narrows them to the name
    typed; its register of changes reads the changes made so far; the
    erasure of the employee a reader picks asks first, naming them, and
    on No erases nothing."""
    if section is None:
        raise Failure("the tools window has no section \"Privacy\" for the reader")
    pick(section)
    people = control(tools, "Dipendenti", "tree")
    for name in ("Rossi Mario", "Bianchi Anna", "Verdi Luca"):
        walk.lines(people, name)
    search = control(tools, "Cerca", "text")
    type_into(search, "bianchi")
    def reads(name):
        return find(people, match=lambda n: name in n.name) is not None
    wait("the employees narrowed to \"bianchi\"", lambda: reads("Bianchi Anna") and not reads("Rossi Mario"))
    type_into(search, "")
    walk.lines(people, "Rossi Mario")
    walk.look_again(tools)

    changes = walk.open(tools, "Registro delle modifiche", " Vallora - Registro delle modifiche")
    # The deadline the walk added, and the employees the office typed in.
    lines = control(changes, "Modifiche dei dati", "tree")
    walk.lines(lines, "Scadenza aggiunta")
    walk.lines(lines, "vallora-tool append (record 1-3)")
    walk.close(changes, "Chiudi")

    # Not the first line, which the list may hold as current by itself.
    pick(walk.lines(people, "Bianchi Anna"))
    press(control(tools, "Cancella i dati", "push button"))
    walk.message("Cancellare i dati personali di Bianchi Anna (scheda n. 2)?", "No", opening=True)
    walk.look_again(tools)
    asked = [w.name for w in walk.program.windows() if is_message_box(w)]
    if asked:
        raise Failure("after No to the erasure the program still asks: %s" % asked)
    walk.lines(people, "Bianchi Anna")
    if find(people, match=lambda n: n.name == "Dati cancellati"):
        raise Failure("an employee's data were erased after No")


def records_windows(walk, launcher):
    records = walk.open(launcher, "Archivio dipendenti", " Vallora - Archivio Dipendenti")
    walk.program.gone(launcher.name)
    name = "Cognome e nome:"
    next_record = control(records, "Visualizza la scheda successiva in archivio.", "push button")
    press(next_record)
    wait("the first employee shown", lambda: field_text(records, name) == "Rossi Mario")
    press(next_record)
    wait("the next employee shown", lambda: field_text(records, name) == "Bianchi Anna")
    press(control(records, "Visualizza la prima scheda in archivio.", "push button"))
    wait("the first employee shown again", lambda: field_text(records, name) == "Rossi Mario")
    walk.look_again(records)

    check = walk.open(records, "Controlla il codice fiscale.", " Controllo codice fiscale")
    field = control(check, "Immettere il codice fiscale e premere il pulsante di controllo.", "text")
    wait("the tax code handed over", lambda: text_of(field) == "RSSMRA80B01D704X")
    type_into(field, "RSSMRA")
    press(control(check, "Controlla", "push button"))
    walk.message("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.")
    walk.close(check, "Chiudi")
    walk.close(walk.open(records, "Controlla il numero di partita IVA.", " Controllo partita IVA"), "Chiudi")
    iban = walk.open(records, "Controlla l'IBAN.", " Controllo IBAN")
    press(control(iban, "Controlla", "push button"))
    walk.message("L'IBAN digitato è VALIDO.")
    walk.program.gone(" Controllo IBAN")  # the verdict closes it

    log = walk.open(records, "Registra i lavori svolti dal dipendente.", " Riepilogo lavori svolti")
    entries = control(log, "Lavori svolti", "list")
    walk.lines(entries, "Manutenzione impianto")
    walk.lines(entries, "Collaudo")
    walk.close(log, "Chiudi")

    search = walk.open(records, "Trova una scheda in archivio.", " Trova schede dipendenti in archivio")
    press(control(search, "Cerca", "push button"))
    walk.lines(control(search, "Schede trovate", "list"), "Rossi Mario")
    walk.look_again(search)
    walk.close(search, "Chiudi")

    walk.close(walk.open(records, "Allega file alla scheda.", " Allega file"), "Annulla")
    walk.close(walk.open(records, "Stampa la scheda.", " Stampa scheda"), "Annulla")
    sheet = walk.open(records, "Visualizza l'anteprima di stampa della scheda.", " Anteprima di stampa")
    walk.close(walk.open(sheet, "Mostra anteprima", "Scheda dipendente"), "Chiudi")
    walk.program.gone(sheet.name)
    walk.close(walk.open(records, "Visualizza la guida in linea.", " Guida all'utilizzo del software"), "Chiudi")
    for command, caption in (("Visualizza la foto nelle sue dimensioni reali.",
                              " Fai clic sulla foto per chiudere questa finestra"),
                             ("Esegui lo slide show.", " Slide show foto dipendenti")):
        screen = walk.open(records, command, caption)
        walk.close(screen, caption.strip())
    walk.close(walk.open(records, "Cattura la foto con una webcam.", " Cattura foto con webcam"), "Annulla")
    press(control(records, "Invia una e-mail all'indirizzo indicato.", "push button"))
    walk.opened("mailto:mario.rossi@example.it")

    walk.close(records, "Esci da questa schermata di lavoro.")
    launcher = walk.look(" Vallora")
    walk.hidden_windows()
    return launcher


def badge_windows(walk, launcher):
    badges = walk.open(launcher, "Stampa tesserini", " Vallora - Stampa Tesserini")
    walk.program.gone(launcher.name)
    press(control(badges, "Visualizza la scheda successiva in archivio.", "push button"))
    control(badges, "Rossi Mario", "label")
    walk.look_again(badges)
    control(badges, "Premi qui per caricare il logo dell'azienda.", "push button")
    company = walk.open(badges, "Officine Rossi S.r.l.", " Dati azienda")
    wait("the company data handed over",
         lambda: text_of(control(company, "Denominazione azienda", "text")) == "Officine Rossi S.r.l.")
    walk.close(company, "Annulla")

    choose = walk.open(badges, "Importa i dati e la foto di un dipendente dall'archivio anagrafico.",
                       " Importa dati dipendenti")
    press(control(choose, "Cerca", "push button"))
    walk.lines(control(choose, "Schede trovate", "list"), "Verdi Luca")
    walk.look_again(choose)
    walk.close(choose, "Chiudi")

    preview = walk.open(badges, "Visualizza l'anteprima di stampa del tesserino.", " Anteprima di stampa")
    walk.close(preview, "Annulla")
    printing = walk.open(badges, "Stampa il tesserino.", " Stampa tesserino")
    top = control(printing, "Margine superiore:", "text")
    before = int(text_of(top))
    # Presses that follow each other at once each count.
    wider = control(printing, "Aumenta il margine superiore di un millimetro", "push button")
    press(wider)
    press(wider)
    wait("the top margin two millimetres wider", lambda: text_of(top) == str(before + 2))
    walk.close(printing, "Annulla")
    walk.close(walk.open(badges, "Visualizza la guida in linea.", " Guida all'utilizzo del software"), "Chiudi")

    walk.close(badges, "Esci da questa schermata di lavoro.")
    launcher = walk.look(" Vallora")
    walk.hidden_windows()
    return launcher


def main(argv):
    build_bin = os.path.abspath(argv[1])
    started = time.monotonic()
    root = tempfile.mkdtemp(prefix="vallora-screenreader-")
    bus = start_accessibility_bus()
    program = None
    try:
        program_dir = prepare_program_dir(build_bin, root)
        path_first, opened = private_opener(root)
        program = Program(program_dir, path_first)
        walk = Walk(program, opened)
        walk.hidden_windows()
        launcher = login_windows(walk)
        launcher_windows(walk, launcher)
        launcher = records_windows(walk, launcher)
        launcher = badge_windows(walk, launcher)
        press(control(launcher, "Esci", "push button"))
        wait("the program to end", lambda: program.process.poll() is not None)
        if program.process.returncode != 0:
            raise Failure("the program ended with %d" % program.process.returncode)
        print("%d windows walked in %.0f s: %s" % (len(walk.windows), time.monotonic() - started,
                                                 ", ".join(dict.fromkeys(walk.windows))))
        if walk.faults:
            raise Failure("what a screen reader finds wrong:\n  " + "\n  ".join(walk.faults))
        return 0
    finally:
        if program and program.process.poll() is None:
            program.process.terminate()
            program.process.wait(10)
        bus.terminate()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
